#pragma once
// The small drawings of the steel-section picker: one section of a series,
// two side by side, or the generic outline of any other section.
#include <QWidget>

namespace controls::detail {

class SectionSketch : public QWidget {
public:
    explicit SectionSketch(const char* name, QWidget* parent);
    // Series 0..5 (UPN .. HEM), one section or a pair; 6 the generic
    // outline; -1 nothing.
    void setShape(int serie, bool pair);
    // How far a pair stands apart: overall width over twice the flange
    // width (1 touching); drawn up to 2.5.
    void setSpread(double spread);
    int serie() const { return serie_; }
    bool pair() const { return pair_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int serie_ = -1;
    bool pair_ = false;
    double spread_ = 1;
};

} // namespace controls::detail
