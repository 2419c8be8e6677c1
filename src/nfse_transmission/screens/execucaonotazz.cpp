// "Executar" of the Notazz wizard and its links page.
#include "nfse_transmission/notazz/integracaonotazz.h"
#include "nfse_transmission/screens/tfrmintegracaonotazz.h"

#include "core/session.h"
#include "invoices/data/consultasnfse.h"
#include "invoices/data/legendasnotaf.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "ui_common/shellopen.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QUrl>

namespace lavrix::nfse_transmission {

namespace {

using ::lavrix::text::s;

bool confirmaNotazz(const QString& texto) { return ui::confirm(texto, {}, ui::PromptKind::Information); }

} // namespace

// The three steps that call the gateway follow one order: confirm, switch the buttons off, clear
// the memo, call the service, tell the result and show the returned lines. A refusal thus leaves
// the buttons on and the memo intact. Links differs: it asks no confirmation and only looks links
// up.
void TfrmIntegracaoNotaZZ::btnExecutarClick()
{
    const QStringList marcadas = notasMarcadas();
    if (marcadas.isEmpty()) return;
    db::Database db = core::database();
    // The mirror of the test in Btn_ExecutarClick of the per-unit wizard: a selection that holds
    // notes outside Notazz is refused whole.
    if (NotasForaDaNotazz(db, marcadas)) {
        ui::warning(s("Foram selecionadas notas fiscais que NÃO estão integradas com a Notazz.\n"
                      "Para essas notas, deve ser selecionada a opção \"Nota Fiscal - NFSe\". \n"
                      "Faça outra seleção de notas ou cliquue na opção correta."));
        return;
    }
    const QList<NotaIdNotazzTela> notas = IdsNotasNotazz(db, marcadas);
    // The services fill both lists, and ok only picks the message; a partly failed run still shows
    // its successes and errors through mostraRetorno.
    QStringList erros, sucessos;
    switch (passo()) {
    case PassoNotazz::Envio: {
        if (!confirmaNotazz(s("Deseja realmente transmitir as notas fiscais?\nAmbiente de envio : ") + legendaAmbiente())) return;
        botoesExecucao(false);
        memoRetorno->clear();
        const bool ok = EnviaNFSeNotazz(db, notas, ambiente(), erros, sucessos);
        ui::information(ok ? s("As notas fiscais foram enviadas com sucesso!")
                           : s("Algumas notas não foram enviadas. Verifique as informações na aba \"Mensagens de Retorno\"."));
        mostraRetorno(s("============== NOTAS ENVIADAS COM SUCESSO =============="), sucessos, erros);
        break;
    }
    case PassoNotazz::Consulta: {
        if (!confirmaNotazz(s("Deseja realmente consultar as notas fiscais?\nAmbiente: ") + legendaAmbiente())) return;
        botoesExecucao(false);
        memoRetorno->clear();
        const bool ok = ConsultaNFSeNotazz(db, notas, ambiente(), memoMotivoCancelamento->toPlainText(), erros, sucessos);
        ui::information(ok ? s("As notas fiscais selecionadas foram consultadas. Verifique seus status na aba \"Mensagens de Retorno\".")
                           : s("Algumas notas não foram retornadas. Verifique as informações na aba \"Mensagens de Retorno\"."));
        mostraRetorno(s("============== NOTAS CONSULTADAS =============="), sucessos, erros);
        // One success is enough to rebuild the list, as with 2 successes and 1 error; with no
        // success it stays as it was.
        if (!sucessos.isEmpty()) ListaNotasConsulta();
        break;
    }
    case PassoNotazz::Cancelamento: {
        if (invoices::NFPossuiBoletoPago(db, marcadas)) {
            ui::warning(s("Existe alguma nota fiscal que está associada a um boleto já QUITADO.\n"
                          "Cancelamento não permitido. Favor verificar as notas selecionadas."));
            return;
        }
        const QString motivo = memoMotivoCancelamento->toPlainText();
        // Trimmed for this test only: blanks count as no reason, but the service gets the text as
        // typed.
        if (motivo.trimmed().isEmpty() &&
            !ui::confirm(s("Você não descreveu o motivo do cancelamento. Ele pode ser obrigatório para algumas cidades. "
                           "Deseja prosseguir dessa forma?"),
                         {}, ui::PromptKind::Warning))
            return;
        if (!confirmaNotazz(s("Deseja realmente cancelar as notas fiscais?\nAmbiente: ") + legendaAmbiente())) return;
        botoesExecucao(false);
        memoRetorno->clear();
        const bool ok = CancelaNFSeNotazz(db, notas, ambiente(), motivo, erros, sucessos);
        ui::information(ok ? s("A solicitação de cancelamento foi enviada para Notazz com sucesso. \n"
                               "Consulte as notas para receber a confirmação de cancelamento da prefeitura.")
                           : s("Algumas notas não foram canceladas. Verifique as informações na aba \"Mensagens de Retorno\"."));
        mostraRetorno(s("============== NOTAS CANCELADAS =============="), sucessos, erros);
        if (!sucessos.isEmpty()) ListaNotasCancelamento();
        break;
    }
    case PassoNotazz::Links: {
        QList<qint64> ids;
        for (const NotaIdNotazzTela& n : notas) ids << n.id;
        // The buttons go off only if the links page was opened; with no links found the user can
        // pick other notes and try again.
        if (ListaLinksNotazz(ids)) botoesExecucao(false);
        break;
    }
    }
}

// Fills and opens the links page. It returns false before touching the grid, so an earlier result
// stays in place if nothing is found.
bool TfrmIntegracaoNotaZZ::ListaLinksNotazz(const QList<qint64>& ids)
{
    db::Database db = core::database();
    const QList<LinkNotazz> links = LinksNotazz(db, ids);
    if (links.isEmpty()) {
        ui::warning(s("Não foram encontradas notas fiscais integradas com a Notazz."));
        return false;
    }
    grdPDF->clear();
    // The column order is a contract with the two buttons below, which pass 3 for linkPDF and 4
    // for linkXML; column 0 is the number abreLink puts in its warnings.
    for (const LinkNotazz& l : links)
        new QTreeWidgetItem(grdPDF, {l.numero, l.nome, invoices::LegendaStatusGateway(l.status), l.linkPDF, l.linkXML});
    for (int c = 0; c < grdPDF->columnCount(); ++c) grdPDF->resizeColumnToContents(c);
    // links isn't empty here, so row 0 exists; selecting it gives abreLink a current row without a
    // click.
    grdPDF->setCurrentItem(grdPDF->topLevelItem(0));
    PageControl1->setTabVisible(PageControl1->indexOf(tsPDF), true);
    PageControl1->setCurrentWidget(tsPDF);
    return true;
}

// Works on the current row of grdPDF. No row or a blank link ends it silently; a refused address
// or a failed opening is reported with the note's number.
void TfrmIntegracaoNotaZZ::abreLink(int coluna)
{
    const QTreeWidgetItem* item = grdPDF->currentItem();
    if (!item) return;
    const QString link = item->text(coluna).trimmed();
    if (link.isEmpty()) return;
    // A link is data from the gateway: only an https address is opened.
    const QUrl url(link);
    // All three conditions must hold: the text parses, the scheme is https in upper or lower case,
    // and a host is present. A link with the http or file scheme, or https without a host, stops
    // here.
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || url.host().isEmpty()) {
        ui::warning(s("O link da nota fiscal nº: ") + item->text(0) + s(" não é um endereço https e não será aberto."));
        return;
    }
    if (ui_common::abreComProgramaPadrao(url.toString()) != ui_common::ResultadoAbertura::Aberto)
        ui::warning(s("Não foi possível abrir o link da nota fiscal nº: ") + item->text(0));
}

void TfrmIntegracaoNotaZZ::btnExibirPDFClick() { abreLink(3); }
void TfrmIntegracaoNotaZZ::btnExibirXMLClick() { abreLink(4); }

} // namespace lavrix::nfse_transmission
