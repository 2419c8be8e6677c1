#pragma once
// "Exportar Notas Fiscais" (TForm_EnviaCob): the collection remittance of
// the older collection road. The user locks one collection agreement,
// searches the receivables, copies the chosen titles into the work table,
// writes the remittance file, takes the borderô and marks the receivables as
// sent. Opened from the menu ("&0 Envio de Cobrança"), a new window each time.
#include "bankslips/record/conveniocobranca.h"
#include "bankslips/record/enviocobranca.h"
#include "core/clock.h"

#include <QList>
#include <QWidget>
#include <optional>

class QTabWidget;

namespace lavrix::bankslips {

class PainelOperacaoEnvioCob;
class PainelBuscaEnvioCob;
class PainelEnvioEnvioCob;

class TForm_EnviaCob : public QWidget {
    Q_OBJECT
public:
    explicit TForm_EnviaCob(QWidget* parent = nullptr, const core::Clock& relogio = core::systemClock());
    ~TForm_EnviaCob() override;

    // The handlers, by the controls they answer.
    void btnTravadoClick();
    void btnLivreClick();
    void btnBuscaUnidadesClick();
    void btnArquivoClick();
    void btnProcurarClick();
    void chkAgruparClick();
    void selecionaClick(bool todos);
    void btnApagarSelClick();
    void btnApagarTodosClick();
    void btnImprimeClick();
    void btnGeraCnabClick();
    void btnConfirmaEnvioClick();
    // The work table's rows and totals read again (entering "Enviar Arquivo").
    void AtualEnvio();

    QTabWidget* pgcEnvio = nullptr;
    PainelOperacaoEnvioCob* operacao = nullptr;
    PainelBuscaEnvioCob* busca = nullptr;
    PainelEnvioEnvioCob* envio = nullptr;

    const QList<ContaEnvioCobranca>& contas() const { return m_contas; }
    const QList<TituloCobranca>& titulos() const { return m_titulos; }

protected:
    void showEvent(QShowEvent* event) override;
    // A double click on the client, "Portador" or "Banco CLiente" opens its picker.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void CarregaConvenios();
    void mostraConvenio(const ConvenioCobranca* c);
    void mostraAbas(bool travado);
    CriteriosEnvioCobranca criterios() const;
    void mostraContas();
    void confirma(const QString& marca);

    const core::Clock& m_relogio;
    bool m_regrasAplicadas = false;
    std::optional<ConvenioCobranca> m_convenio;  // the locked agreement
    int m_tipoCob = 0;
    bool m_agrupadoBusca = false;
    QList<ContaEnvioCobranca> m_contas;
    QList<TituloCobranca> m_titulos;
};

} // namespace lavrix::bankslips
