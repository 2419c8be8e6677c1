#pragma once
// "Fluxo de Caixa Consolidado": for a period, per launch type, what was
// paid and received and what is still to pay and to receive, by the date
// mode the user chooses; group rows sum the codes below them. A child
// window of the main window kept to one instance (the menu item stays
// disabled while it lives). "&Procurar" computes; a double-click shows the
// payments or open records behind a row; "Imprimir" prints the result.
#include "finance_reports/record/linhafluxoconsol.h"

#include <QHash>
#include <QWidget>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::finance_reports {

class TForm_FluxoConsol : public QWidget {
    Q_OBJECT
public:
    explicit TForm_FluxoConsol(QWidget* parent = nullptr);
    ~TForm_FluxoConsol() override;

    // The filter as the controls hold it (the dates checked: throws on an
    // empty or invalid date).
    FiltroFluxoConsol filtroAtual() const;
    void BtnProcurarClick();
    // The double-click on the current row.
    void abreDetalheLinha();
    void imprime();
    void PesquisarUnidades(bool todas);

    const std::vector<LinhaFluxoConsol>& linhas() const { return m_linhas; }
    db::RecordSet* resultado() const { return Tprocedure; }

    QLineEdit *MaskEdit3, *MaskEdit4, *Edit1, *EditRep, *edtClifor;
    QComboBox *DblUnidade, *DBLookMoeda;
    QCheckBox *chkMostrarTodasUnidades, *chbRateio, *chkBoxFrenteVerso;
    QGroupBox *CustoG, *Inativo, *TipoData, *TipoDataDorsal;
    QWidget *pnlUnidades, *p_conversao_moeda;
    QPushButton *BtnProcurar, *BtnImprimir;
    QLineEdit *Edit6, *Edit7, *Edit8, *Edit2, *Edit4, *Edit3, *Edit5;
    ui_common::Grid* cxGridFluxoCaixa;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* montaFiltros();
    QWidget* montaResumo();
    void montaGrade();
    void conecta();
    void aplicaResultado(const std::vector<LinhaFluxoConsol>& linhas, const ResumoFluxoConsol& resumo);
    void escolhe(const QString& operacao, QLineEdit* destino);
    bool dravik() const;

    db::RecordSet* Tprocedure;
    std::vector<LinhaFluxoConsol> m_linhas;
    ResumoFluxoConsol m_resumo;
    FiltroFluxoConsol m_filtro;      // the filter of the last search
    QString m_moedaEscolhida;        // its currency symbol (empty: panel hidden or none)
    bool m_multiplas = false;
    bool m_fechado = false;
};

} // namespace lavrix::finance_reports
