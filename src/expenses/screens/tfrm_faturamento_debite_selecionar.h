#pragma once
// TFrm_Faturamento_Debite_Selecionar ("Faturamento de Debite ( Seleção )"):
// a modal list of expenses with a tick box each. Status-change mode sets
// "Ok para Cobrança" or "Aguard.Documento" on the ticked ones at once;
// selection mode hands them to the reimbursement invoicing screen. The
// caller fills it and shows it; it frees itself on closing.
#include "core/datamodule/tdatam_ger.h"
#include "expenses/screens/telaselecaodebites.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QWidget;

namespace lavrix::expenses {

class TFrm_Faturamento_Debite_Selecionar : public QDialog, public TelaSelecaoDebites {
    Q_OBJECT
public:
    explicit TFrm_Faturamento_Debite_Selecionar(QWidget* parent);

    void preparaAlteracaoStatus(const QList<LinhaSelecaoDebite>& linhas) override;
    void preparaSelecao(const QList<LinhaSelecaoDebite>& linhas, TForm_FaturaDeb* fatura) override;

    // The numbers of the ticked lines, in list order.
    QList<int> marcados() const;
    // The dialog's own status list (status-change mode).
    const QList<core::StatusDebite>& status() const { return m_status; }

    QTreeWidget* Lst_Debites;
    QWidget* pnlStatus;
    QComboBox* Cb_Status;
    QToolButton* btnMarcarTodos;
    QToolButton* btnDesmarcarTodos;
    QToolButton* btnInverter;
    QPushButton* btnAplicar;
    QPushButton* btnSelecionar;

private:
    void preenche(const QList<LinhaSelecaoDebite>& linhas);
    void marca(int modo); // 0 untick, 1 tick, 2 flip
    void statusEscolhido();
    void aplicarClick();
    void selecionarClick();

    QList<core::StatusDebite> m_status;
    QPointer<TForm_FaturaDeb> m_fatura;
};

} // namespace lavrix::expenses
