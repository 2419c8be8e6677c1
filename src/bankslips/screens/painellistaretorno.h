#pragma once
// The second tab of the payment return import: the payments of the file
// (blue "Pago/Baixado", purple "Inconsistente", black otherwise), the
// detail of the selected one with its occurrences, the totals and the
// buttons.
#include "bankslips/rules/retornopagamento.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace lavrix::bankslips {

class PainelListaRetorno : public QWidget {
    Q_OBJECT
public:
    explicit PainelListaRetorno(QWidget* parent = nullptr);

    // One row per line in order; the totals recomputed.
    void preenche(const QList<LinhaRetornoPagamento>& linhas);
    // The selected line (none: -1).
    int linhaAtual() const;
    // The detail panel of a line with its memo.
    void mostraDetalhe(const LinhaRetornoPagamento& linha, const QString& memo);
    void limpaDetalhe();

    QTreeWidget* Lst_Registros = nullptr;
    QPushButton* Sb_EditarCPR = nullptr;
    QLabel *lblRegistro = nullptr, *lblNumero = nullptr, *lblFornecedor = nullptr, *lblVencimento = nullptr,
           *lblPagamento = nullptr, *lblValorAtual = nullptr, *lblValorPago = nullptr, *lblSituacao = nullptr;
    QPlainTextEdit* Mmo_Ocorrencias = nullptr;
    QLabel *lblTotalAgendado = nullptr, *lblTotalPago = nullptr, *lblTotalInconsistente = nullptr;
    QPushButton* Btn_Voltar = nullptr;
    QPushButton* Btn_Sair_Lista = nullptr;
};

// The colour of a line's status in the list.
QColor CorStatusRetorno(const QString& status);

} // namespace lavrix::bankslips
