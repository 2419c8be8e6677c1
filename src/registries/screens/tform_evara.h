#pragma once
// "Tipo de Vara e quantidade": the division-type limits of a court, one row
// per type with its maximum number of divisions; OK gives back the limits
// text the court registry stores.
#include "ui_common/telaevara.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace lavrix::registries {

class TForm_EVara : public QDialog, public ui_common::TelaEVara {
    Q_OBJECT
public:
    explicit TForm_EVara(QWidget* parent = nullptr);

    void defineLimiteAtual(const QString& limite) override;
    std::optional<QString> EscolheLimite() override;

    // The limits text of the rows as they stand.
    QString limite() const;
    // The row check: a typed type must exist; false after the message.
    bool verificaLinha(int linha);

    QTableWidget* vleLimites; // "Tipo Vara" / "Maximo de Varas"
    QPushButton* btnInserir;
    QPushButton* btnApagar;
    QPushButton* btnOK;
    QPushButton* btnCancela;

private:
    bool m_voltando = false;
};

} // namespace lavrix::registries
