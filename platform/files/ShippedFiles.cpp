#include "platform/files/ShippedFiles.h"

#include "platform/files/FileNames.h"
#include "platform/files/ProgramFolder.h"

#include <QCryptographicHash>

namespace platform {

const std::vector<ShippedFileInfo>& shippedFiles()
{
    // SHA-256 of every version of a table shipped, oldest first. A new
    // version is added here when the file changes, so that the copies of the
    // versions before it are still recognised and replaced.
    static const std::vector<ShippedFileInfo> files = {
        {ShippedFile::SnowTable,
         QStringLiteral("Nieve"),
         {"b84b96e447668e6a61ebf5b591410da56e76f9f29b6840503b2a8dd0821455bb",     // each band at its lower row
          "32a2beef3512f1ea4c51ddadfd7bc1d5e28c5a0f24c5352c94a259722c230478"}},
        {ShippedFile::MunicipalityList,
         QStringLiteral("NCSE02.txt"),
         {"ca744fa64cd86db85aeecfcb7af5a8ba04bfa72725e038fad6066560722beff2",     // Abla alone
          "25e95efda6c36884fc9e6a9f9289fe982230ddaa5ffe8bee37233f11a4f31673"}},
        {ShippedFile::SnowMap,
         QStringLiteral("mapas/MapaNieve.png"),
         {"e473a41d5ab6fd3c86809838869f8dd854f74b8630e797574788fa4b5cec5489",
          "2fcd4aa680a5bfb52a94503481bc40f8e3e97f971c817b073d8624ee8750c7d5"}},
        {ShippedFile::SnowKeyMap,
         QStringLiteral("mapas/MapaNieveColores.png"),
         {"b9087bb1ba171cc08fec1020704860a2976cd79149beaf3e5a203a1163d3a5d7"}},
        {ShippedFile::WindMap,
         QStringLiteral("mapas/MapaViento.png"),
         {"08da14729e8fedf965ed8f99c468da6cdee6b153beb6913f35ed88ff94d79efc",
          "0c85533a6d3f6c33f68e6c4210e0dd2e005285edc8634a756ead91e20061422e"}},
        {ShippedFile::WindKeyMap,
         QStringLiteral("mapas/MapaVientoColores.png"),
         {"54b099fa4de9c9c2e4781c684ff7d284f5dc5388fa30a75837c32994afa82785"}},
        {ShippedFile::HazardMap,
         QStringLiteral("mapas/MapaSismico.png"),
         {"aedf67a83433a68fd4272ff58d043bd1b5bcaf1c9ada870e98b1bed1681ea8ea"}},
        {ShippedFile::DataNotes,
         QStringLiteral("README.md"),
         {"77058039a06f48dd19e3d73ed1966594d2b1c927fdca54c14824eed3f7d58cc4",
          "0ae9a1cfb3cfc3b4b7bd11871b0213c173b632270812df52dd057f81ed186688",
          "5feb229c63967fd09c432b430f2f951b32b7523c23541dbbf5ef08004b47e637",
          "a4adaee45651ce2340bfd2dc82a66c69a219547a207281a40a1144ff5120900e",
          "d5dc5e35ad99e161546e6dbc7f26057b4ef91008d7a82fa8d2049313823c0561",
          "398d21c4c49fe103eb05445e99151d3781e97b7885dd4317be38338979525ac9",
          "cc30782b52052f38c3dbce10dd834f55c4c3fd4213a083d2930b83f152d94454"}},
        {ShippedFile::JoistCatalogue, QStringLiteral("Viguetas"), {}},
    };
    return files;
}

QString shippedFilePath(ShippedFile file)
{
    for (const ShippedFileInfo& f : shippedFiles())
        if (f.file == file)
            return resolvePath(joinPath(programFolder(), f.path));
    return {};
}

QString languagePacksFolder()
{
    return joinPath(programFolder(), QStringLiteral("lng")) + QLatin1Char('/');
}

bool isShippedVersion(ShippedFile file, const QByteArray& bytes)
{
    const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    for (const ShippedFileInfo& f : shippedFiles())
        if (f.file == file)
            for (const char* shipped : f.versions)
                if (hash == shipped)
                    return true;
    return false;
}

} // namespace platform
