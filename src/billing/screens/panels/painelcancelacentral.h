#pragma once
// The billing central's tab "Cancela/Reimprime fatura": an invoice number,
// the kinds of document that carry it, and the cancel and reprint page of
// the first ticked kind's screen.
#include "platform/db/database.h"
#include "ui_common/telapassocentral.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QLineEdit;
class QToolButton;

namespace lavrix::billing {

class PainelCancelaCentral : public QWidget {
    Q_OBJECT
public:
    PainelCancelaCentral(db::Database db, QWidget* parent = nullptr);

    // "&Procura": ticks the boxes of the kinds that carry the number.
    void SpeedButton2Click();
    // "Cancelar ou Reimprimir Fatura": opens the first ticked kind's page.
    void SpeedButton12Click();

    // The central's context for the screens it opens.
    std::function<ui_common::DadosPassoCentral()> contexto;

    QLineEdit* Edit2 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QCheckBox* cbcft = nullptr;
    QCheckBox* cbcdeb = nullptr;
    QCheckBox* cbCProc = nullptr;
    QCheckBox* CBCFixo = nullptr;
    QToolButton* SpeedButton12 = nullptr;

private:
    db::Database m_db;
};

} // namespace lavrix::billing
