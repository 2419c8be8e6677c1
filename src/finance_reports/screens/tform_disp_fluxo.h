#pragma once
// "Fluxo de Caixa": the daily cash flow. The tab "Fluxo" shows the shared
// day table Rirod_Fluxo of the chosen unit (read as it stands; "&Transferir
// dados" rebuilds it), edited row by row, adjusted by hand and annotated;
// the ellipses of "Pagar" and "Receber" open the records behind the day
// (Abredet). The tabs "Grafico", "Descritivo" and "Liberação" hold the
// chart, the launch types and the release of payables, which reach the day
// table through dias(), unidade(), Abredet() and recalcula().
#include "finance_reports/record/diafluxo.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::finance_reports {

class PainelDescritivoFluxo;
class PainelGraficoFluxo;
class PainelLiberacaoFluxo;

class TForm_Disp_Fluxo : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Disp_Fluxo(QWidget* parent = nullptr);
    ~TForm_Disp_Fluxo() override;
    // The screen while it exists (at most one).
    static TForm_Disp_Fluxo* instancia();

    // The day table (current record = the selected day).
    db::RecordSet* dias() const { return TFluxo; }
    // The chosen unit's code, empty when none.
    QString unidade() const;
    // Re-reads the day table, keeping the current day when it is still there.
    void reabre();
    // The records behind a day of a side ("P" or "R"); also from the chart.
    void Abredet(const QString& lado, const QDate& data);
    // "&Recalcular": the accumulated balance.
    void recalcula();

    // The handlers, by their buttons.
    void btnTransferirClick();
    void btnZerarClick();
    void btnGravarClick();
    void btnInserirClick();
    void btnApagarClick();
    void btnCancelaClick();
    void btnOkClick();
    void ajusta(bool subtrai);
    void editaObservacao();
    // The print button: QRFLUXO over the day table (nothing when empty).
    void imprime();

    QTabWidget* PageControl1;
    QWidget* TabFluxo;
    QWidget* TabGrafico;
    QWidget* TabDescritivo;
    QWidget* TabLiberacao;
    ui_common::Grid* DBGrid1;
    QLineEdit* EdtData;
    QLineEdit* EdtPagar;
    QLineEdit* EdtReceber;
    QComboBox* DBLookupUnidade;
    QPushButton* BtnLimpaUnidade;
    QWidget* DBNavigator1;
    QPushButton* BtnRecalcular;
    QPushButton* BtnOK;
    QPushButton* BtnZerar;
    QPushButton* BtnTransferir;
    QPushButton* BtnGravar;
    QPushButton* BtnInserir;
    QPushButton* BtnApagar;
    QPushButton* BtnCancela;
    QCheckBox* CheckAutoRecalculo;
    QCheckBox* CheckFrenteVerso;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    PainelGraficoFluxo* Grafico;
    PainelDescritivoFluxo* Descritivo;
    PainelLiberacaoFluxo* Liberacao;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void montaPainelDireito(QWidget* painel);
    void montaGrade();
    void atualizaBotoes();
    // Saves the row being edited (the Dravik and Dorsal merge included) and
    // runs the automatic recalculation.
    bool salva();
    void terminaMescla();
    void antesDeGravar();
    void depoisDeGravar();
    // The day grid's selected column ("Pagar", "Receber" or another field).
    QString colunaSelecionada() const;
    bool multiplasMoedas() const { return m_multiplas; }

    db::RecordSet* TFluxo;
    bool m_multiplas = false;
    bool m_recalculando = false;
    qint64 m_mesclado = 0;
    Currency m_ultimoValor;
};

// Suspends the automatic recalculation while it lives ("&Gravar" leaves it off).
class SuspendeRecalculo {
public:
    explicit SuspendeRecalculo(QCheckBox* caixa);
    ~SuspendeRecalculo();
    SuspendeRecalculo(const SuspendeRecalculo&) = delete;
    SuspendeRecalculo& operator=(const SuspendeRecalculo&) = delete;

private:
    QCheckBox* m_caixa;
    bool m_estava;
};

} // namespace lavrix::finance_reports
