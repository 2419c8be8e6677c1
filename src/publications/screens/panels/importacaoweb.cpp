/*
 * Runs one provider's web import and tells the caller through its result whether to go on, stop or
 * show the pending publications. importa checks the provider's fields first, then sends RodOdu
 * down its own path with a period and a question about pending items. Both paths go through
 * inicia, which resets the log box, and then hand the provider a CaixaLogTexto that writes into
 * that box. The panel, the log and the save button belong to the screen and must outlive this
 * object.
 */
#include "publications/screens/panels/importacaoweb.h"

#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "publications/data/pesquisapublicacoes.h"
#include "publications/providers/kurierprovider.h"
#include "publications/rules/importacaopublicacoes.h"
#include "publications/screens/caixalogtexto.h"
#include "publications/screens/panels/painelprovedores.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace lavrix::publications {

using ::lavrix::text::s;

namespace {

// Puts the buttons back even when the import raises (the AASP exchange lets
// a transport failure reach the program's error dialog).
struct ReabilitaBotoesWeb {
    // May hold a null entry, since a provider can lack an import button; the destructor skips it.
    QList<QWidget*> botoes;
    ~ReabilitaBotoesWeb()
    {
        for (QWidget* b : botoes)
            if (b) b->setEnabled(true);
    }
};

} // namespace

ImportacaoWeb::ImportacaoWeb(PainelProvedores& provedores, QPlainTextEdit* log, QPushButton* salvaLog)
    : m_provedores(provedores), m_log(log), m_salvaLog(salvaLog)
{
}

// botao may be null, as on the RodOdu path. The repaint draws the emptied log at once, before the
// import call that follows takes over the thread.
void ImportacaoWeb::inicia(QPushButton* botao)
{
    if (botao) botao->setEnabled(false);
    m_salvaLog->setEnabled(false);
    m_log->clear();
    m_log->setVisible(true);
    m_salvaLog->setVisible(true);
    m_log->repaint();
}

ResultadoImportacaoWeb ImportacaoWeb::importa(int layoutProvedor)
{
    if (!m_provedores.preenchido(layoutProvedor)) return ResultadoImportacaoWeb::NaoExecutada;
    if (layoutProvedor == lpRodOdu) return importaRodOdu();
    // This extra Kurier step runs before inicia, so the log is not yet cleared and the buttons are
    // still on.
    if (layoutProvedor == lpKurier) ImportaPublicacoesVigilo();
    QPushButton* botao = m_provedores.botaoImportar(layoutProvedor);
    inicia(botao);
    // Declared only after inicia has switched the buttons off, so leaving this function by any way
    // from here on switches them on again.
    ReabilitaBotoesWeb reabilita{{botao, m_salvaLog}};
    CaixaLogTexto caixa(m_log);
    const int quantidade = m_provedores.importa(layoutProvedor, &caixa);
    // Done by hand here, ahead of the guard, so that the buttons are already on while the notice
    // below is open. The guard then repeats it without effect.
    if (botao) botao->setEnabled(true);
    m_salvaLog->setEnabled(true);
    if (quantidade == 0) ui::information(s("Nenhuma nova publicação encontrada !"));
    return ResultadoImportacaoWeb::Executada;
}

// The "already imported" option decides the path. With it on, the period must be valid, and
// pending publications lead to a question: with 12 pending, a No returns PendentesRodOdu before
// the provider is asked, while with 0 pending no question appears. With it off, the period is
// cleared so that old dates do not go along with the import.
ResultadoImportacaoWeb ImportacaoWeb::importaRodOdu()
{
    inicia(nullptr);
    if (m_provedores.jaImportadasRodOdu()) {
        if (!m_provedores.periodoRodOduValido()) {
            ui::warning(s("Favor preencher um período válido!"));
            return ResultadoImportacaoWeb::NaoExecutada;
        }
        const int pendentes = PublicacoesPendentes(core::database(), s("RodOdu"));
        if (pendentes > 0) {
            const QString pergunta =
                s("Há ") + QString::number(pendentes) + s(" publicações sem tratamento (pendentes).\r")
                + s("Deseja realmente executar a rotina com a opção \"já importadas\" marcada? Este procedimento não é "
                    "recomendado!\r")
                + s("Se clicar em \"Não\" serão apresentadas as publicações pendentes para tratamento.");
            if (!ui::confirm(pergunta, s("Atenção"), ui::PromptKind::Warning, ui::Answer::No))
                return ResultadoImportacaoWeb::PendentesRodOdu;
        }
    } else {
        m_provedores.limpaPeriodoRodOdu();
    }
    CaixaLogTexto caixa(m_log);
    // A negative count gives the notice too, whereas importa shows its own only for exactly 0. The
    // result is Executada either way.
    if (m_provedores.importa(lpRodOdu, &caixa) <= 0) ui::information(s("Não foi retornada nenhuma publicação pela RodOdu."));
    return ResultadoImportacaoWeb::Executada;
}

} // namespace lavrix::publications
