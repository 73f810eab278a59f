#pragma once

#include <QLineEdit>

// The read-only box that shows the color code: centred, and set apart from ordinary text boxes
// by a scroll-bar shade that follows the color scheme, also when it changes at run time.
class CodeBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit CodeBox(QWidget *parent);

protected:
    void changeEvent(QEvent *event) override;

private:
    void followColorScheme();
};
