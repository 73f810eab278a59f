// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>

// The read-only box that shows the color code: centred, and set apart from ordinary text boxes
// by a scroll-bar shade that follows the color scheme, also when it changes at run time.
// Nothing but showCode changes its text, through the keyboard or any accessibility tool.
class CodeBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit CodeBox(QWidget *parent);

    // Writes only when the text differs, so the user's selection survives a refresh.
    void showCode(const QString &code);

protected:
    void changeEvent(QEvent *event) override;

private:
    void followColorScheme();
    void keepCode();

    QString m_code;
};
