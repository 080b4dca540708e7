// A separator frame: a sunken rectangular outline, the shadow colour on its top and left
// edges and the highlight colour on its bottom and right edges, with nothing inside.
#pragma once

#include <QWidget>

class TBevel : public QWidget {
    Q_OBJECT

public:
    explicit TBevel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
