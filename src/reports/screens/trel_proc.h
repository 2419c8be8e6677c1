#pragma once
// TRel_Proc, "Relatório Pastas/Processos": the case-folder report's filter
// screen. The filter tabs (AbasRelProc) and the lower panel of options
// (PainelOpcoesRelProc) fill one FiltroRelProc; Abre selects the folders
// into the working table and reads their rows with the derived values;
// "&Adicionar Lista" gathers the label list. The four openings of the
// folder screen (ui_common::TelaRelProc) preset the screen before it is
// shown. The preview hands the rows to the report's printing, installed by
// InstalaImpressaoRelProc.
#include "reports/rules/valoresrelproc.h"
#include "ui_common/telarelproc.h"

#include <QDialog>
#include <functional>

class QPushButton;
class QTabWidget;

namespace lavrix::reports {

class AbasRelProc;
class PainelOpcoesRelProc;
class TRel_Proc;

// The printing of the report's layouts and labels: given the screen (its
// filter, rows and detail rows), previews or prints.
using ImpressaoRelProc = std::function<void(TRel_Proc& tela)>;
void InstalaImpressaoRelProc(ImpressaoRelProc impressao);

class TRel_Proc : public QDialog, public ui_common::TelaRelProc {
    Q_OBJECT
public:
    explicit TRel_Proc(QWidget* parent = nullptr);
    ~TRel_Proc() override;

    // ui_common::TelaRelProc
    void etiqueta(const QString& pastaFisica, bool exibeVolume) override;
    void etiquetaSelecao(bool exibeVolume, const QStringList& pastas) override;
    void relatorioPastas(const QStringList& pastas) override;
    void imprimePasta(const QString& pasta) override;

    // The filter of the controls and the presets.
    FiltroRelProc Filtro() const;
    // Runs the selection; false when nothing is to be printed (the user
    // declined the large spreadsheet).
    bool Abre();
    const QList<PastaRelProc>& pastas() const { return m_pastas; }
    // The detail rows of a folder of the result, with their derived values.
    DetalhesRelProc Detalhes(int linha);
    const QString& ListaEtiquetas() const { return m_listaEtiquetas; }
    // The codes of the label list, in the order they were added.
    const QStringList& CodigosEtiquetas() const { return m_codigosEtiquetas; }
    // The filter of the last run (Abre) and the run's context.
    const FiltroRelProc& filtroAberto() const { return m_filtroAberto; }
    const ContextoRelProc& contexto() const { return m_contexto; }

    // Handlers.
    void BitBtn1Click();   // "&Adicionar Lista"
    void PreviewClick();   // "&Preview"
    void detalhesClick();  // the type changed

    AbasRelProc* abas() const { return m_abas; }
    PainelOpcoesRelProc* opcoes() const { return m_opcoes; }

    QTabWidget* PageControl1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // "&Adicionar Lista"
    QPushButton* Preview = nullptr;
    QPushButton* BitBtn2 = nullptr; // "&Cancela"

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    // Orvane's model 4 disables the filters it does not use.
    void AtualizaControles(int modelo);
    // The installation's value captions into the filters' captions.
    void AjustaLabels();

private:
    void FormCreate();
    void FormShow();

    AbasRelProc* m_abas = nullptr;
    PainelOpcoesRelProc* m_opcoes = nullptr;
    ContextoRelProc m_contexto;
    FiltroRelProc m_filtroAberto;
    QList<PastaRelProc> m_pastas;
    std::unique_ptr<CalculoRelProc> m_calculo;
    // The presets of the openings (reset at creation).
    QStringList m_listPastas;
    QStringList m_listaPastas;
    int m_identPastaFisica = 0;
    bool m_previewAutomatico = false;
    QString m_listaEtiquetas;
    QStringList m_codigosEtiquetas;
    bool m_mostrada = false;
};

} // namespace lavrix::reports
