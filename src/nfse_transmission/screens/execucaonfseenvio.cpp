// "Executar", the XML export and "Enviar Outlook" of the per-unit NFS-e
// wizard (TFrm_NFSe_Envio): each ends in a service of the invoices' NFS-e
// rules; the wizard chooses it, passes the selection and its options,
// disables its buttons while it runs and rebuilds its list afterwards.
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/localsettings.h"
#include "core/serviceregistry.h"
#include "core/services/documentosnfse.h"
#include "core/services/impressaonfse.h"
#include "core/services/transmissaonfse.h"
#include "core/session.h"
#include "invoices/data/consultasnfse.h"
#include "mail/mailhelpers.h"
#include "nfse_transmission/screens/painelnotasnfse.h"
#include "nfse_transmission/screens/painelopcaonfse.h"
#include "nfse_transmission/screens/tfrm_nfse_envio.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <exception>
#include <map>

namespace lavrix::nfse_transmission {

namespace {

using ::lavrix::text::s;

QString corpoEmailNFSe(const XmlNFSeExportacao& x)
{
    return s("Segue em anexo a NFSe de número ") + x.numeroNFSe + s(" emitida pela empresa ") + x.razao + s(" CNPJ : ") + x.cnpj;
}

} // namespace

// Checks common to all operations come first, then each case hands the ticked notes to its own
// method. With the lot list on display selecao stays empty and the note checks are skipped, since
// consultaLotesPendentes reads the ticked lots itself.
void TFrm_NFSe_Envio::Btn_ExecutarClick()
{
    const OperacaoNFSe op = opcao->operacao();
    QStringList selecao;
    if (notas->listaNotasVisivel()) {
        selecao = notas->notasMarcadas();
        if (selecao.isEmpty()) return;
        db::Database db = core::database();
        // One such note is enough to refuse the whole selection; nothing is sent, cancelled or
        // printed for the others.
        if (NotasDeUnidadeNotazz(db, selecao) > 0) {
            ui::warning(s("Foram selecionadas notas fiscais que serão integradas com a Notazz.\rPara essas notas, deve ser "
                          "selecionada a opção \"NFSe integrada Notazz\". \rFaça outra seleção de notas ou cliquue na opção "
                          "correta."));
            return;
        }
    }
    switch (op) {
    case OperacaoNFSe::Envio: enviaNFSe(selecao); break;
    case OperacaoNFSe::Cancelar: cancelaNFSe(selecao); break;
    case OperacaoNFSe::ConsultaRps: consultaNFSe(selecao); break;
    case OperacaoNFSe::Imprimir:
    case OperacaoNFSe::Exportar:
    case OperacaoNFSe::Visualizar: imprimeNFSe(selecao); break;
    case OperacaoNFSe::LotesPendentes: consultaLotesPendentes(); break;
    // Nothing runs from here: a single lot is consulted through the button of
    // PainelConsultaLoteNFSe.
    case OperacaoNFSe::ConsultaLote: break;
    }
}

// Every refusal returns before the buttons are disabled, so there is nothing to restore. Once they
// are off, the pending lots are consulted, the notes sent and the list rebuilt, in that order.
void TFrm_NFSe_Envio::enviaNFSe(const QStringList& selecao)
{
    db::Database db = core::database();
    if (DivergenciaRetencao(db, selecao)) {
        if (!ui::confirm(s("Atenção! Foram encontradas NFSe com valores de retenções de impostos zerados ou divergentes.Deseja "
                           "continuar mesmo assim?")))
            return;
        // Reached only when the user accepts the divergence. It is recorded before the next
        // question, so the entry proves the acceptance and not that a send followed.
        core::GravaSegPar5(s("TNF"), s("Enviar NF"), s("Envio Prefeitura"), s("Valor Retenção"),
                           s("Envio de NFSe com valores de retenções de impostos zerados ou divergentes."), {}, {});
    }
    if (!ui::confirm(s("Deseja realmente transmitir as NFSe para Prefeitura?\rAmbiente de envio : ") + opcao->ambienteTexto(),
                     s("** ENVIO DE NFSE **"), ui::PromptKind::Warning))
        return;
    botoesExecucao(false);
    core::TransmissaoNFSe& transmissao = core::requireService<core::TransmissaoNFSe>();
    // The pending lots first; the send runs whatever that consult did, and
    // its error is told once the send has run.
    std::exception_ptr erroConsulta;
    // An Abort ends the consult silently, while a standard exception is kept in erroConsulta;
    // neither stops EnviaLoteNFSe below.
    try {
        transmissao.ConsultaLotesPendentesNFSe({});
    } catch (const ui::Abort&) {
    } catch (const std::exception&) {
        erroConsulta = std::current_exception();
    }
    const bool enviou = transmissao.EnviaLoteNFSe(selecao, notas->progresso, opcao->homologacao(),
                                                  TamanhoLoteEnvio(opcao->Edt_Qtd_NFSe_Lote->text()));
    // An exception_ptr can't be read directly, so it is thrown again to get the reference
    // reportException needs. This stands before the test of enviou, so the consult's error is
    // shown even if the send returned false.
    if (erroConsulta) {
        try {
            std::rethrow_exception(erroConsulta);
        } catch (const std::exception& e) {
            ui::reportException(this, e);
        }
    }
    if (!enviou) return;
    if (m_atualizaRegistro) m_atualizaRegistro();
    const bool listou = listaOperacao();
    notas->Btn_Voltar->setEnabled(true);
    notas->Btn_Executar->setEnabled(true);
    if (listou) ui::information(s("Notas fiscais processadas !\rFavor verificar o retorno das mesmas."));
}

// Here the buttons go off before the questions, unlike in enviaNFSe, so each refusal has to switch
// them on again.
void TFrm_NFSe_Envio::cancelaNFSe(const QStringList& selecao)
{
    db::Database db = core::database();
    if (invoices::NFPossuiBoletoPago(db, selecao)) {
        ui::warning(s("Existe alguma NF que está associada em um boleto já QUITADO !\rCancelamento não permitido !"));
        return;
    }
    botoesExecucao(false);
    const QString motivo = notas->Mm_Motivo_Cancelamento->toPlainText();
    // A reason made of spaces or line breaks counts as empty and brings up the question; a filled
    // one skips it by short circuit. The text goes to the service untrimmed.
    if (motivo.trimmed().isEmpty() &&
        !ui::confirm(s("Você não descreveu o motivo do cancelamento, deseja continuar assim mesmo ?"),
                     s("Motivo do cancelamento"), ui::PromptKind::Warning)) {
        botoesExecucao(true);
        return;
    }
    if (!ui::confirm(s("Deseja realmente cancelar as NFSe selecionadas ?"), s("Cancelar"), ui::PromptKind::Warning)) {
        botoesExecucao(true);
        return;
    }
    if (!core::requireService<core::TransmissaoNFSe>().CancelaNFSe(selecao, motivo, false)) return;
    listaOperacao();
    notas->Btn_Voltar->setEnabled(true);
    ui::information(s("Nota(s) cancelada(s) com sucesso !"));
}

void TFrm_NFSe_Envio::consultaNFSe(const QStringList& selecao)
{
    botoesExecucao(false);
    const bool ok = core::requireService<core::TransmissaoNFSe>().ConsultaNFSe(selecao, false);
    // The list is rebuilt and the way back opened before the result is told, whether ok is true or
    // false.
    listaOperacao();
    notas->Btn_Voltar->setEnabled(true);
    if (ok) ui::information(s("Nota(s) consultadas(s) com sucesso !"));
    else ui::warning(s("Nota(s) consultadas(s) com erro !"));
}

void TFrm_NFSe_Envio::imprimeNFSe(const QStringList& selecao)
{
    const QStringList ordem = notas->ordemEscolhida();
    if (ordem.isEmpty()) {
        ui::warning(s("Não existe uma ordem para o relatório, favor definir uma antes de imprimir !"));
        return;
    }
    const QString texto = ordem.join(QLatin1Char(','));
    // Stored before the work starts, so the choice is kept even if the export is then cancelled.
    // The chosen rows "A" and "B*" become "A,B*", the form CarregaCamposOrdem splits again.
    core::GravaConfigLocal(s("NFSe"), s("OrdemRelatorioNFUnidade"), texto);
    if (opcao->operacao() == OperacaoNFSe::Exportar) ExportarXML(selecao, opcao->Chq_NFSe_Email->isChecked());
    else core::requireService<core::ImpressaoNFSe>().ImprimeNFSePorUnidade(selecao, {}, texto, 0);
}

void TFrm_NFSe_Envio::consultaLotesPendentes()
{
    if (notas->listaNotasVisivel()) return;
    if (!ui::confirm(s("Deseja iniciar a consulta dos lotes selecionados ?"), s("Consulta"), ui::PromptKind::Warning)) return;
    core::TransmissaoNFSe& transmissao = core::requireService<core::TransmissaoNFSe>();
    // One service call per lot; an exception from one leaves the lots after it unconsulted.
    for (const qint64 lote : notas->lotesMarcados()) transmissao.ConsultaLotesPendentesNFSe({lote});
}

// Serves two targets: files in a chosen folder, or one mail per note. pasta and comPdf are asked
// for only in the folder case and otherwise keep their empty and false defaults; each early return
// leaves the wizard open.
void TFrm_NFSe_Envio::ExportarXML(const QStringList& selecao, bool porEmail)
{
    QString pasta;
    if (!porEmail) {
        pasta = ui::prompts().chooseFolder(s("Selecione uma Diretório"), {});
        // QDir takes an empty path as the current directory, which exists, so an empty answer has
        // to be caught before exists() is asked.
        if (pasta.isEmpty() || !QDir(pasta).exists()) {
            ui::warning(s("Diretório Inválido !"));
            return;
        }
    }
    db::Database db = core::database();
    const QList<XmlNFSeExportacao> xmls = XmlsParaExportar(db, selecao);
    if (xmls.isEmpty()) {
        ui::warning(s("Nenhum XML encontrado para exportar !"));
        return;
    }
    bool comPdf = false;
    if (!porEmail) {
        comPdf = ui::confirm(s("Deseja também exportar o PDF da NF ?"), s("PDF"));
        if (!ui::confirm(s("Deseja realmente o exportar os XML para o diretório : \r") + pasta + s("\r?"), s("Exportar XML"),
                         ui::PromptKind::Warning))
            return;
    }
    core::DocumentosNFSe& documentos = core::requireService<core::DocumentosNFSe>();
    notas->progresso->setRange(0, int(xmls.size()));
    int passo = 0;
    for (const XmlNFSeExportacao& x : xmls) {
        notas->progresso->setValue(++passo);
        // The loop keeps the interface thread busy, so a queued paint would wait until it ends;
        // repaint draws the step at once. With 3 notes the bar shows 1, 2 and 3.
        notas->progresso->repaint();
        if (porEmail) {
            QStringList anexos;
            // Fills anexos, which starts empty for each note so that no file of the previous one
            // is carried over. If it is still empty afterwards, that note gets no mail and the
            // loop goes on.
            documentos.GeraAnexosNFSe(x.nota, x.numeroNFSe, anexos, true);
            if (!anexos.isEmpty())
                mail::EnviaEmailGeral(x.email, s("Envio NFSe ( ") + x.numeroNFSe + s(" ) "), corpoEmailNFSe(x),
                                      core::session().unit, anexos, s("NFSe"), s("0"), false, false);
        } else {
            documentos.ExportaXMLNFSe(x.nota, x.numeroNFSe, comPdf, true, pasta);
        }
    }
    notas->progresso->setValue(0);
    ui::information(s("XML exportado com sucesso !"));
    close();
}

void TFrm_NFSe_Envio::Btn_EnviarOutlookClick()
{
    const QStringList selecao = notas->notasMarcadas();
    if (selecao.isEmpty()) return;
    // For these installations the notes first go through the print service, with no report order
    // and with 2 as the last argument where imprimeNFSe passes 0.
    if (TemDiferencaNFSeEnvio(core::datamGer().instalacao(), DiferencaNFSeEnvio::OutlookComVisualizacao))
        core::requireService<core::ImpressaoNFSe>().ImprimeNFSePorUnidade(selecao, {}, {}, 2);
    // One message per client, with the XML and PDF of each of its NFS-e.
    core::requireService<core::DocumentosNFSe>().EnviaEmailNFSeOutlook(selecao);
}

} // namespace lavrix::nfse_transmission
