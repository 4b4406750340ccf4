#include "core/ElementTable.h"

#include "core/Messages.h"
#include "platform/forms/Form.h"
#include "platform/forms/Responder.h"

namespace core {

namespace {

struct Row {
    int message;
    const char* code;
    const char* form;
};

constexpr std::array<Row, ElementTableState::Rows> rows{{
    {145, "CE", "MENU"},           {145, "CE", "DATOSGEN"},      {145, "CK", "FRMACCIO"},
    {181, "HJ", "FRMVIGHORM"},     {182, "HK", "FRMVIGREGHORM"}, {183, "HP", "FRMPILHORM"},
    {185, "HU", "FRMFORJUNID"},    {953, "HS", "FRMFORJSITU"},   {184, "HR", "FRMFORJRET"},
    {954, "HQ", "FRMFORMACI"},     {186, "HV", "FRMABACO"},      {187, "HW", "FRMMENSCORTA"},
    {188, "HY", "FRMVIGPARED"},    {955, "HZ", "FRMESCHORM"},    {189, "LJ", "FRMVIGMET"},
    {190, "LP", "FRMPILMET"},      {956, "LS", "FRMBASMET"},     {191, "LQ", "FRMFORJACER"},
    {957, "LZ", "FRMESCMET"},      {192, "MB", "FRMVIGMADE"},    {193, "MC", "FRMPILMADE"},
    {194, "MD", "FRMFORMADE"},     {958, "ME", "FRMESCMADE"},    {195, "MF", "FRMMUROS"},
    {959, "MI", "FRMMDINT"},       {196, "ZA", "FRMZAP"},        {197, "ZB", "FRMZAPCOMB"},
    {198, "ZC", "FRMZAPCORR"},     {199, "ZI", "FRMPILOTES"},    {200, "ZM", "FRMMUROH"},
    {201, "ZO", "FRMMUROCONT"},    {960, "ZR", "FRMMUROANCLADO"}, {961, "ZT", "FRMTALUD"},
    {898, "DP", "FRMDATOSPROY"},   {1188, "CS", "FRMSUELO"},     {898, "MH", "FRMMCERR"},
}};

} // namespace

void TablaElementos()
{
    Tabla.reset();
    for (int i = 0; i < ElementTableState::Rows; ++i) {
        Tabla.TablaNombre[i] = Msg(rows[i].message);
        Tabla.TablaCodigo[i] = QString::fromLatin1(rows[i].code);
        Tabla.TablaForm[i] = QString::fromLatin1(rows[i].form);
    }
}

QString CodigoForm(const QString& formName)
{
    const QString wanted = formName.toUpper();
    for (int i = 0; i < ElementTableState::Rows; ++i)
        if (Tabla.TablaForm[i] == wanted)
            return Tabla.TablaCodigo[i];
    platform::MsgBox(Msg(180), platform::MsgStyle::Critical);
    return {};
}

QString CodigoForm(const platform::Form& form) { return CodigoForm(form.name()); }

} // namespace core
