#pragma once
// "Seleção das Notas Fiscais", step 2 of the city NFS-e wizard: the invoice
// register's own record set in a grid (rows, current row and multi-selection
// shared with the register's), the instruction of the chosen operation and
// the two print boxes.
#include "nfse_transmission/rules/regraswizardnfse.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace lavrix::ui_common {
class Grid;
class RegistroNotasNFSe;
} // namespace lavrix::ui_common

namespace lavrix::nfse_transmission {

class PainelNotasWizardNFSe : public QWidget {
    Q_OBJECT
public:
    explicit PainelNotasWizardNFSe(QWidget* parent = nullptr);

    // Binds the grid to the register's record set (once).
    void defineRegistro(ui_common::RegistroNotasNFSe* registro);
    ui_common::RegistroNotasNFSe* registro() const { return m_registro; }

    // tabPasso2Show: the operation's instruction, "Confirma" and the address
    // box for print, the e-mail box for the profile that offers it, and the
    // register's selection (its current invoice when none is selected).
    void mostra(OperacaoWizardNFSe op, bool enviaEmail);

    // The selected invoices in the register's order.
    QList<NotaWizardNFSe> selecao() const;
    int marcadas() const;
    // The register's current invoice.
    NotaWizardNFSe atual() const;
    // ExisteNFSeErroEnvio's walk: the register read again, every row, left on the first.
    QList<NotaWizardNFSe> todas();
    // Selects the rows of those invoice numbers (after the register was searched again).
    void selecionaNumeros(const QStringList& numeros);

    QLabel* lblInstrucao;
    ui_common::Grid* gridNotas;
    QCheckBox* chkImpEnderecoCob;
    QCheckBox* chkEnviaEmail;
    QPushButton* btnAnteriorPasso2;
    QPushButton* btnProximoPasso2;
    QPushButton* btnCancelaPasso2;

signals:
    // The selection changed (gridNotasCellClick).
    void selecaoAlterada();

private:
    void copiaSelecao();

    ui_common::RegistroNotasNFSe* m_registro = nullptr;
};

} // namespace lavrix::nfse_transmission
