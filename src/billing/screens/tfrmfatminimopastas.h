#pragma once
// TfrmFatMinimoPastas ("Faturamento Mínimo Garantido"): a folder's
// guaranteed-minimum settings with the receivables that billed its months,
// and, where folders are linked to receivables, the receivables the
// contract billing linked to it. Opened modally by the folder screens
// (registered by name, ui_common::TelaFatMinimoPastas).
#include "platform/dataset/recordset.h"
#include "ui_common/telafatminimopastas.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QPushButton;
class QTabWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::billing {

class PainelProcessosPasta;

class TfrmFatMinimoPastas : public QDialog, public ui_common::TelaFatMinimoPastas {
    Q_OBJECT
public:
    explicit TfrmFatMinimoPastas(db::Database db, QWidget* parent = nullptr);
    ~TfrmFatMinimoPastas() override;

    void inicia(int idPasta, const QString& pasta) override;

    int IdPasta = 0;
    QString CodigoPasta;

    db::RecordSet& configuracao() { return m_config; }
    db::RecordSet& receitas() { return m_receitas; }

    // Handlers (also reached through the controls of the same name).
    void btnInserirClick();
    void btnEditarClick();
    void btnGravarClick();
    void btnCancelarClick();
    void btnExcluirClick();
    void btnCustomizarGridClick();
    void btnExportarExcelClick();
    void salvaLayoutClick();
    void restauraLayoutClick();
    // The "..." of the document number on the second tab.
    void abreCprClick();

protected:
    void done(int r) override;

private:
    void FormShow();
    void reabre();
    void estadoBotoes();
    void atualizaTotais();
    void validaConfiguracao(db::RecordSet& ds);

    db::Database m_db;
    db::RecordSet m_config;
    db::RecordSet m_receitas;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabFatMinimo = nullptr;
    QWidget* TabFatProcessos = nullptr;
    PainelProcessosPasta* m_processos = nullptr;
    QLineEdit* edtMesAnoIni = nullptr;
    QSpinBox* edtMesesFaturados = nullptr;
    QDoubleSpinBox* edtValorFaturado = nullptr;
    QCheckBox* chkParticipaFatMinimo = nullptr;
    QPushButton* btnInserir = nullptr;
    QPushButton* btnEditar = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnCustomizarGrid = nullptr;
    QPushButton* btnExportarExcel = nullptr;
    QLabel* lblValorTotal = nullptr;
    QLabel* lblTotalMeses = nullptr;
    ui_common::Grid* grdCPR = nullptr;
};

// Registers the dialog by its class name.
void registerFatMinimoPastas();

} // namespace lavrix::billing
