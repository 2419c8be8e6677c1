#pragma once
// The tab "Estorno" of the expense payment screen: the invoice number, its
// search, the grid of the expenses it reaches and "&Estornar".
#include "expenses/data/estornodebites.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace lavrix::expenses {

class PainelEstornoDebites : public QWidget {
    Q_OBJECT
public:
    explicit PainelEstornoDebites(QWidget* parent = nullptr);

    void procuraClick();
    void estornaClick();

    QLineEdit* edtFatura = nullptr;
    QPushButton* btnProcuraFatura = nullptr;
    QPushButton* btnEstornar = nullptr;
    QTableWidget* grdEstorno = nullptr;

private:
    void mostra(const QList<DebiteEstorno>& debites);
    void limpa();

    AlvoEstornoDebites m_alvo;
    QList<DebiteEstorno> m_debites;
};

} // namespace lavrix::expenses
