/*
 * Builds the action buttons of the slip manager screen and carries out what they ask for. Most
 * actions take the selected rows or the current one, let a rule function judge them, show its
 * warning or question, and only then write, print or open a window; afterwards the list or the
 * detail panel is refreshed. Editing is a mode held in m_editando and m_idEditado: Editar enters
 * it, and Gravar or CancelarEdicao leaves it. The button states and the read-only state of the
 * fields are switched by two separate methods that have to be called together.
 */
#include "bankslips/screens/acoesgerenciadorboleto.h"

#include "bankslips/data/acoesgerenciadordados.h"
#include "bankslips/reports/geraboletopdf.h"
#include "bankslips/reports/relatoriosboleto.h"
#include "bankslips/reports/servicoboletosimpressao.h"
#include "bankslips/rules/cancelamentoboleto.h"
#include "bankslips/rules/emissaoboleto.h"
#include "bankslips/screens/paineldadosboleto.h"
#include "bankslips/screens/painelregistroboleto.h"
#include "bankslips/screens/tfrm_gerenciador_boleto.h"
#include "bankslips/screens/tfrm_gerenciador_boleto_baixa.h"
#include "bankslips/screens/tfrm_gerenciador_boleto_opc_envio.h"
#include "bankslips/services/ambienteemailboleto.h"
#include "mail/mailhelpers.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "core/routines/log.h"
#include "core/serviceregistry.h"
#include "core/services/documentosnfse.h"
#include "core/services/impressaonfse.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/report/datasource.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telagerarnfse.h"
#include "ui_common/telaremessaboleto.h"
#include "ui_common/telaslancamentocliente.h"

#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

namespace lavrix::bankslips {


namespace {

// The fields of tab "Boleto" that editing opens.
const char* const kCamposEditaveisBoleto[] = {"data_vencimento", "local_pagto", "email_sacado", "data_protesto",
                                              "juros_manual",    "perc_juros_dia", "perc_multa"};

// The button belongs to "pai", which deletes it. Automatic default is switched off so that Enter
// in a field of a dialog doesn't press it.
QPushButton* botaoAcaoBoleto(QWidget* pai, const char* nome, const char* texto, const char* dica)
{
    auto* b = new QPushButton(text::s(texto), pai);
    b->setObjectName(text::s(nome));
    b->setToolTip(text::s(dica));
    b->setAutoDefault(false);
    b->setMinimumWidth(110);
    if (pai->layout()) pai->layout()->addWidget(b);
    return b;
}

// A blank text and an unreadable one both give an invalid date, so editado() can't tell a typing
// error from a date left out.
QDateTime dataDoCampoBoleto(const QString& texto)
{
    if (texto.trimmed().isEmpty()) return {};
    const std::optional<QDateTime> d = core::TextoParaDataHora(texto.trimmed());
    return d ? *d : QDateTime();
}

// The Brazilian form is tried first, so "0,033" gives 0.033; a text it refuses is read with a
// decimal point instead. A text that neither form accepts counts as 0.
double numeroDoCampoBoleto(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const double v = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(t, &ok);
    return ok ? v : t.toDouble();
}

// Same two attempts as for plain numbers, but kept in Currency so that amounts never pass through
// a double. Unreadable text becomes zero.
Currency valorDoCampoBoleto(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    if (const std::optional<Currency> v = Currency::parseBr(t)) return *v;
    return Currency::parse(t).value_or(Currency());
}

} // namespace

// The screen is also the QObject parent, so this object is deleted along with it and m_tela needs
// no cleaning up.
AcoesGerenciadorBoleto::AcoesGerenciadorBoleto(TFrm_Gerenciador_Boleto* tela) : QObject(tela), m_tela(tela)
{
    setObjectName(text::s("AcoesGerenciadorBoleto"));
    QWidget* barra = tela->pnlBotoes;
    btnImprimirBoleto = botaoAcaoBoleto(barra, "btnImprimirBoleto", "Imprimir Boleto", "Imprimir boleto");
    btnEditar = botaoAcaoBoleto(barra, "btnEditar", "Editar", "Editar Registro");
    btnGravar = botaoAcaoBoleto(barra, "btnGravar", "Gravar", "Gravar Registro");
    btnCancelarEdicao = botaoAcaoBoleto(barra, "btnCancelarEdicao", "Cancelar Edição", "Cancelar Edição");
    btnCancelarBoleto = botaoAcaoBoleto(barra, "btnCancelarBoleto", "Cancelar Boleto", "Cancelar boleto");
    btnBaixaBoleto = botaoAcaoBoleto(barra, "btnBaixaBoleto", "Baixa de Boleto", "Realizar baixa do boleto/CPRs");
    btnArquivoRetorno = botaoAcaoBoleto(barra, "btnArquivoRetorno", "Arquivo Retorno",
                                        "Realizar baixa das Boleto/CPRs por arquivo retorno.");
    btnRelatorio = botaoAcaoBoleto(barra, "btnRelatorio", "Relatório", "Relatório de boletos");
    btnEnviarEmail = botaoAcaoBoleto(barra, "btnEnviarEmail", "Enviar Boleto E-Mail", "Enviar boleto por e-mail");
    btnGerarNF = botaoAcaoBoleto(barra, "btnGerarNF", "Gerar NF", "Gerar NF");
    btnGerarRemessa = botaoAcaoBoleto(barra, "btnGerarRemessa", "Gerar Remessa", "Gerar Remessa");
    // AlternaBotoesEdicao inverts each button instead of setting it, so these two must start
    // disabled while the others it flips start enabled.
    btnGravar->setEnabled(false);
    btnCancelarEdicao->setEnabled(false);
    // Depends on the parameter alone. The button is not among those the edit mode flips, which
    // would otherwise enable it where the parameter is off.
    btnGerarNF->setEnabled(core::datamGer().LeParametroLogico(text::s("UsaNFSePorUnidade")));

    PainelDadosBoleto* dados = tela->pgcDados;
    btnDownloadXML = botaoAcaoBoleto(dados->pnlAcoesNF, "btnDownloadXML", "Download XML", "Download XML");
    btnVisualizarXML = botaoAcaoBoleto(dados->pnlAcoesNF, "btnVisualizarXML", "Visualizar XML", "Visualizar XML");
    btnExportarXML = botaoAcaoBoleto(dados->pnlAcoesNF, "btnExportarXML", "Exportar XML", "Exportar XML");
    btnImprimirNFSe = botaoAcaoBoleto(dados->pnlAcoesNF, "btnImprimirNFSe", "Imprimir NFSe", "Imprimir NFSe");
    btnAnaliseNF = botaoAcaoBoleto(dados->pnlAnaliseNF, "btnAnaliseNF", "Analisar CPRs",
                                   "Realiza a verificação das CPRs associdas a NF e confere com o boleto");
    btnImprimirRetorno = new QPushButton(text::s("Imprimir Arquivo Retorno"), dados->tsConciliacao);
    btnImprimirRetorno->setObjectName(text::s("btnImprimirRetorno"));
    btnDetalharRemessa = new QPushButton(text::s("Detalhar remessa"), dados->tsRemessa);
    btnDetalharRemessa->setObjectName(text::s("btnDetalharRemessa"));
    // These two stand in tabs of their own and are added to the tab's layout only if it has one.
    for (QPushButton* b : {btnImprimirRetorno, btnDetalharRemessa}) {
        b->setAutoDefault(false);
        if (QLayout* l = b->parentWidget()->layout()) l->addWidget(b);
    }

    // Ties a button to a method that returns nothing. The call goes through ui::conecta with the
    // screen as its context object.
    const auto liga = [this](QPushButton* b, void (AcoesGerenciadorBoleto::*acao)()) {
        ui::conecta(b, &QPushButton::clicked, m_tela, [this, acao] { (this->*acao)(); });
    };
    liga(btnImprimirBoleto, &AcoesGerenciadorBoleto::ImprimirBoleto);
    liga(btnEditar, &AcoesGerenciadorBoleto::Editar);
    // Connected by itself because Gravar returns a bool, which doesn't fit the member pointer that
    // "liga" takes.
    ui::conecta(btnGravar, &QPushButton::clicked, m_tela, [this] { Gravar(); });
    liga(btnCancelarEdicao, &AcoesGerenciadorBoleto::CancelarEdicao);
    liga(btnCancelarBoleto, &AcoesGerenciadorBoleto::CancelarBoleto);
    liga(btnBaixaBoleto, &AcoesGerenciadorBoleto::BaixaBoleto);
    liga(btnArquivoRetorno, &AcoesGerenciadorBoleto::ArquivoRetorno);
    liga(btnRelatorio, &AcoesGerenciadorBoleto::Relatorio);
    liga(btnEnviarEmail, &AcoesGerenciadorBoleto::EnviarEmail);
    liga(btnGerarNF, &AcoesGerenciadorBoleto::GerarNF);
    liga(btnGerarRemessa, &AcoesGerenciadorBoleto::GerarRemessa);
    liga(btnDownloadXML, &AcoesGerenciadorBoleto::DownloadXML);
    liga(btnVisualizarXML, &AcoesGerenciadorBoleto::VisualizarXML);
    liga(btnExportarXML, &AcoesGerenciadorBoleto::ExportarXML);
    liga(btnImprimirNFSe, &AcoesGerenciadorBoleto::ImprimirNFSe);
    liga(btnAnaliseNF, &AcoesGerenciadorBoleto::AnalisarNF);
    liga(btnImprimirRetorno, &AcoesGerenciadorBoleto::ImprimirArquivoRetorno);
    liga(btnDetalharRemessa, &AcoesGerenciadorBoleto::DetalharRemessa);
    // The clicked index is ignored: AbrirCPR and AbrirNota ask the panel for its current row.
    ui::conecta(dados->grdCPR->view(), &QTreeView::doubleClicked, m_tela, [this](const QModelIndex&) { AbrirCPR(); });
    ui::conecta(dados->grdNF->view(), &QTreeView::doubleClicked, m_tela, [this](const QModelIndex&) { AbrirNota(); });
}

QList<BoletoSelecionado> AcoesGerenciadorBoleto::selecionados() const
{
    // Rows are read by their index, leaving the current row where it is. A closed list gives an
    // empty result, so callers need no check of their own.
    QList<BoletoSelecionado> r;
    const db::RecordSet* rs = m_tela->boletos();
    if (!rs->isActive()) return r;
    for (int linha : ui_common::linhasSelecionadas(m_tela->cxGridBoletos)) {
        BoletoSelecionado b;
        b.id = rs->valueAt(linha, text::s("codigo_boleto")).toInt();
        b.conta = rs->valueAt(linha, text::s("codigo_conta_bancaria")).toString().trimmed();
        const QVariant situacao = rs->valueAt(linha, text::s("situacao"));
        // A null situation stays unset here, so the planning rules can tell it from situation 0;
        // atual() turns it into 0.
        if (!situacao.isNull()) b.situacao = situacao.toInt();
        b.numeroRemessa = rs->valueAt(linha, text::s("NumeroRemessa")).toInt();
        r.append(b);
    }
    return r;
}

// To be asked before any value of the current row is read: a closed list and an empty one both
// have none.
bool AcoesGerenciadorBoleto::temAtual() const { return m_tela->boletos()->isActive() && !m_tela->boletos()->isEmpty(); }

BoletoSelecionado AcoesGerenciadorBoleto::atual() const
{
    BoletoSelecionado b;
    // With no current row the result is a default-built one. Callers that don't return first must
    // not take its fields for a real slip.
    if (!temAtual()) return b;
    const db::RecordSet* rs = m_tela->boletos();
    b.id = rs->value(text::s("codigo_boleto")).toInt();
    b.conta = rs->value(text::s("codigo_conta_bancaria")).toString().trimmed();
    b.situacao = rs->value(text::s("situacao")).toInt();
    b.numeroRemessa = rs->value(text::s("NumeroRemessa")).toInt();
    return b;
}

void AcoesGerenciadorBoleto::releLista()
{
    // The id is taken before the list is reopened, because reopening replaces the rows it is read
    // from; 0 stands for no row.
    const int id = temAtual() ? atual().id : 0;
    m_tela->Reabre(id);
}

// Inverts the state, so it must run exactly once on entering and once on leaving the edit mode. A
// second call in a row would enable Editar during an edit and disable Gravar.
void AcoesGerenciadorBoleto::AlternaBotoesEdicao()
{
    for (QPushButton* b : {btnEditar, btnGravar, btnImprimirBoleto, btnCancelarEdicao, btnBaixaBoleto, btnRelatorio,
                           btnCancelarBoleto})
        b->setEnabled(!b->isEnabled());
}

void AcoesGerenciadorBoleto::ImprimirBoleto()
{
    const PlanoImpressao p = PlanejaImpressao(selecionados());
    // One "no" stops the whole print, including the slips that needed no question.
    for (int id : p.perguntar)
        if (!ui::confirm(PerguntaImpressaoQuitado(id), text::s("Visualizar Boleto"), ui::PromptKind::Warning)) return;
    // Slips of different accounts can't go together, since a single bank configuration, taken from
    // p.conta, serves all the ids below.
    if (p.misturado) {
        ui::warning(MensagemContasMisturadasImpressao());
        return;
    }
    if (p.ids.isEmpty()) return;
    const QString layout = CodigoLayoutImpressao(m_tela->pgcDados->tsBoleto->cbLayoutImpressao->currentIndex());
    const std::optional<ConfiguracaoBoleto> c = ConfiguraBoletoBancoAvisa(core::database(), p.conta, layout, false,
                                                                         EmpresaInstalacao(), core::PastaBaseLavrix());
    if (!c) return;
    const Resultado<QString> r = GeraBoletoPDF(core::database(), *c, p.ids, false);
    if (!r) AvisaFalhaBoletoPDF(r.erro());
}

void AcoesGerenciadorBoleto::CancelarBoleto()
{
    if (!temAtual()) return;
    const BoletoSelecionado b = atual();
    // The selection count is checked together with the current row, because the cancellation acts
    // on the current row and not on the selection.
    const VerificacaoBoleto v = VerificaCancelamento(int(selecionados().size()), b.situacao.value_or(0), b.numeroRemessa);
    if (!v.erro.isEmpty()) {
        ui::warning(v.erro);
        return;
    }
    // A slip already in a remittance gets this question first and the general one after it; both
    // need a yes.
    if (v.perguntaRemessa && !ui::confirm(PerguntaCancelamentoRemessa(), text::s("ATENÇÃO"))) return;
    if (!ui::confirm(PerguntaCancelamento(), text::s("** ATENÇÃO **"))) return;
    // The namespace is needed: inside this class the bare name finds the method itself, not the
    // function that does the cancelling.
    if (!bankslips::CancelarBoleto(core::database(), b.id, false, core::session().userCode)) return;
    ui::information(text::s("Boleto cancelado com sucesso !"));
    releLista();
}

void AcoesGerenciadorBoleto::BaixaBoleto()
{
    if (selecionados().isEmpty() || !temAtual()) {
        ui::warning(MensagemNenhumBoletoSelecionado());
        return;
    }
    const BoletoSelecionado b = atual();
    // Only situation 0 goes on to the window; for any other the button does nothing and shows no
    // message.
    if (b.situacao.value_or(0) != 0) return;
    core::GravaSeg(text::s("GerBoleto"), text::s("BaixaBoleto"), QString::number(b.id), QString(), QString());
    if (QWidget* w = ui_common::createScreen(text::s("TFrm_Gerenciador_Boleto_Baixa"), m_tela, EntradaBaixaBoleto(b.id))) ui_common::showModal(w);
    // The window's outcome isn't read, so the list is reloaded even when nothing was settled.
    if (temAtual()) releLista();
}

void AcoesGerenciadorBoleto::Relatorio()
{
    if (!temAtual()) {
        ui::warning(text::s("Não existe nenhum boleto para impressão !"));
        return;
    }
    // The listed rows copied in their order: the report reads its own.
    const db::RecordSet* rs = m_tela->boletos();
    // Names and values are matched by position, so a new column has to go in the same place in
    // this list and in addRow. Some names differ from the list's own: situacao_desc takes
    // DescSituacao and Numero_NFSe takes NumeroNFSe.
    auto dados = std::make_shared<report::TableData>(QStringList{
        text::s("nosso_numero"), text::s("nome_sacado"), text::s("valor_boleto"), text::s("ValorMultaJuros"),
        text::s("valor_desconto"), text::s("valor_liquido"), text::s("data_quitacao"), text::s("num_doc"),
        text::s("data_vencimento"), text::s("ContaBancaria"), text::s("situacao_desc"), text::s("Numero_NFSe")});
    dados->reserve(rs->recordCount());
    for (int i = 0; i < rs->recordCount(); ++i) {
        const auto v = [rs, i](const char* campo) { return rs->valueAt(i, text::s(campo)); };
        // Fine and interest share one column: 10,00 and 1,50 appear as 11,50.
        const Currency multaJuros = Currency::fromVariant(v("valor_multa")) + Currency::fromVariant(v("valor_juros"));
        dados->addRow({v("nosso_numero"), v("nome_sacado"), v("valor_boleto"), multaJuros.toVariant(), v("valor_desconto"),
                       v("valor_liquido"), v("data_quitacao"), v("num_doc"), v("data_vencimento"), v("ContaBancaria"),
                       v("DescSituacao"), v("NumeroNFSe")});
    }
    ImprimeRelatorioBoletos(dados);
}

void AcoesGerenciadorBoleto::Editar()
{
    // A second entry would flip the buttons back while the fields stayed open.
    if (m_editando) return;
    const BoletoSelecionado b = atual();
    // The missing row is passed in as well, so atual() may be called first: its default values
    // then come with a flag saying there is no slip.
    const VerificacaoBoleto v = VerificaEdicao(!temAtual(), b.situacao.value_or(0), b.numeroRemessa);
    if (v.nadaAFazer) return;
    if (!v.erro.isEmpty()) {
        ui::warning(v.erro);
        return;
    }
    if (v.perguntaRemessa && !ui::confirm(PerguntaEdicaoRemessa(), text::s("ATENÇÃO"))) return;
    entraEdicao();
}

void AcoesGerenciadorBoleto::entraEdicao()
{
    // Kept for the whole edit, so that saving writes to this slip without asking the list again.
    m_idEditado = atual().id;
    m_tela->pgcPrincipal->setCurrentWidget(m_tela->pgcDados);
    m_tela->pgcDados->setCurrentWidget(m_tela->pgcDados->tsBoleto);
    // The buttons and the fields change together here, and again in Gravar and CancelarEdicao.
    AlternaBotoesEdicao();
    modoEdicao(true);
    m_tela->pgcDados->tsBoleto->campo(text::s("data_vencimento"))->setFocus();
    m_tela->AjustaTela();
}

void AcoesGerenciadorBoleto::modoEdicao(bool editando)
{
    // Sets every state outright, so repeating a call does no harm, unlike AlternaBotoesEdicao.
    m_editando = editando;
    PainelRegistroBoleto* r = m_tela->pgcDados->tsBoleto;
    for (const char* c : kCamposEditaveisBoleto) r->campo(text::s(c))->setReadOnly(!editando);
    r->memInstrucao->setReadOnly(!editando);
    r->cbLayoutImpressao->setEnabled(editando);
    // The list stays on the edited slip.
    m_tela->cxGridBoletos->setEnabled(!editando);
}

EdicaoBoleto AcoesGerenciadorBoleto::editado() const
{
    PainelRegistroBoleto* r = m_tela->pgcDados->tsBoleto;
    // Starts from the stored record and replaces only what the screen edits, so the remaining
    // values are written back as they were.
    EdicaoBoleto e = LeEdicaoBoleto(core::database(), m_idEditado);
    const auto texto = [r](const char* c) { return r->campo(text::s(c))->text(); };
    e.vencimento = dataDoCampoBoleto(texto("data_vencimento"));
    e.protesto = dataDoCampoBoleto(texto("data_protesto"));
    e.localPagto = texto("local_pagto");
    e.email = texto("email_sacado").trimmed();
    e.instrucao = r->memInstrucao->toPlainText();
    // With nothing chosen the index is -1, and the stored layout stays.
    if (r->cbLayoutImpressao->currentIndex() >= 0) e.layout = r->cbLayoutImpressao->currentIndex();
    e.jurosManual = valorDoCampoBoleto(texto("juros_manual"));
    e.percJurosDia = numeroDoCampoBoleto(texto("perc_juros_dia"));
    e.percMulta = numeroDoCampoBoleto(texto("perc_multa"));
    return e;
}

bool AcoesGerenciadorBoleto::Gravar()
{
    // Also returns when called outside an edit, where m_idEditado could still name an earlier
    // slip.
    if (!m_editando) return false;
    m_tela->pgcPrincipal->setCurrentWidget(m_tela->pgcDados);
    db::Database& db = core::database();
    // Read before the write, as the list of changes needs the old values. Three states go into it:
    // what was stored, what was typed, and what PreparaGravacaoBoleto made of that with the
    // holidays.
    const EdicaoBoleto antes = LeEdicaoBoleto(db, m_idEditado);
    const EdicaoBoleto digitado = editado();
    const EdicaoBoleto gravado = PreparaGravacaoBoleto(digitado, core::Feriados::carrega(db));
    // A failed write returns with the edit mode still on, so the typed values stay on the screen
    // for another attempt.
    if (!GravaEdicaoBoleto(db, m_idEditado, gravado, AlteracoesBoleto(m_idEditado, antes, digitado, gravado),
                           core::session().userCode))
        return false;
    AlternaBotoesEdicao();
    modoEdicao(false);
    // Reopens on the edited slip by its id, once the list is enabled again.
    m_tela->Reabre(m_idEditado);
    return true;
}

void AcoesGerenciadorBoleto::CancelarEdicao()
{
    if (!m_editando) return;
    AlternaBotoesEdicao();
    modoEdicao(false);
    // Nothing is written. The panel is refreshed after the fields have become read-only.
    m_tela->AtualizaInfoBoleto();
}

void AcoesGerenciadorBoleto::ArquivoRetorno()
{
    core::GravaSeg(text::s("GerBoleto"), text::s("ArqRetorno"), QString(), QString(), QString());
    if (QWidget* w = ui_common::createScreen(text::s("TFrm_Gerenciador_Boleto_Retorno"), m_tela)) ui_common::showModal(w);
    // Checked after the window closes. Without a row there is nothing to log or reload.
    if (!temAtual()) return;
    const db::RecordSet* rs = m_tela->boletos();
    // The entry names the slip that was current before the reload and puts the number of listed
    // rows in the amount argument.
    core::GravaSeg(text::s("GerBoleto"), text::s("RefreshRetorno"), rs->value(text::s("codigo_boleto")).toString(),
                   rs->value(text::s("nosso_numero")).toString(), rs->value(text::s("num_doc")).toString(), Currency(rs->recordCount()));
    releLista();
}

void AcoesGerenciadorBoleto::EnviarEmail()
{
    const QList<BoletoSelecionado> escolhidos = selecionados();
    if (escolhidos.isEmpty()) {
        ui::warning(MensagemNenhumBoletoSelecionado());
        return;
    }
    const ResultadoOpcoesEnvio r = TFrm_Gerenciador_Boleto_Opc_Envio::Executa(int(escolhidos.size()), m_tela);
    if (r.opcao.Cancelado) {
        ui::warning(text::s("Nenhuma opção selecionada !"));
        return;
    }
    const TOpcaoEnvio& o = r.opcao;
    if (escolhidos.size() > 1) ui::warning(AvisoEmailVariosBoletos());
    db::Database& db = core::database();
    // The choice is fixed before the options window opens, and these ids serve both the XML check
    // and the sending.
    QList<int> ids;
    for (const BoletoSelecionado& b : escolhidos) ids.append(b.id);
    if (o.NFSe) {
        // Each invoice is listed once: two slips of the same invoice lead to one download.
        QStringList semXml;
        for (int id : ids)
            if (const QString n = NotaSemXmlDoBoleto(db, id); !n.isEmpty() && !semXml.contains(n)) semXml.append(n);
        if (!semXml.isEmpty()) {
            if (!ui::confirm(PerguntaDownloadXmlEmail(), text::s("** ATENÇÃO **"))) return;
            auto* docs = core::service<core::DocumentosNFSe>();
            bool erro = false;
            // Without the service every invoice counts as failed and gets its own warning. A
            // failure doesn't stop the downloads that follow.
            for (const QString& n : semXml)
                if (!docs || !docs->RecuperaXMLNFSe(n, true)) {
                    erro = true;
                    ui::warning(ErroDownloadXmlEmail(n));
                }
            if (erro)
                ui::warning(text::s("Recuperação finalizada com erros"));
            else
                ui::information(text::s("Recuperação finalizada com sucesso.\rTente enviar o e-mail novamente."));
            // Nothing is sent in this pass, even when all downloads worked: the user starts the
            // sending again, as the message says.
            return;
        }
    }
    const bool lote = ids.size() > 1;
    // Built once and shared by all messages of this sending.
    AmbienteEmailBoleto amb = AmbienteEmailBoletoPrograma();
    for (const EmailDoBoletoSelecionado& b : LeEmailsDosBoletos(db, ids)) {
        // The address is judged here and passed on as a yes or no, with an empty one never
        // reaching the validation. The decision may warn and still send, so the two results are
        // looked at separately.
        const DecisaoEmailBoleto d =
            DecideEmailBoleto(b, !b.email.isEmpty() && mail::ValidaEmail(b.email, false), o.Boleto, o.NFSe, o.Fatura);
        if (!d.aviso.isEmpty()) ui::warning(d.aviso);
        if (!d.envia) continue;
        const Resultado<EmailBoleto> e = MontaEmailBoleto(db, b.id, o.Unidade, {d.incluiBoleto, o.NFSe, o.Fatura}, amb);
        // A message that can't be built skips only its own slip; the loop goes on with the next.
        if (!e) {
            ui::warning(e.erro());
            continue;
        }
        mail::EnviaEmailGeral(b.email, AssuntoEmailBoleto(e->assunto), CorpoEmailBoleto(e->corpo), o.Unidade, e->anexos,
                              text::s("GerenciadorBoleto"), QString::number(b.id), lote, r.SolicitaConfirmacao);
    }
    if (temAtual()) m_tela->AtualizaInfoBoleto();
}

void AcoesGerenciadorBoleto::GerarNF()
{
    // Without a current row the count is passed as 0, so the rule sees an empty selection.
    const QString erro = VerificaGeracaoNF(temAtual() ? int(selecionados().size()) : 0,
                                           int(m_tela->pgcDados->detalhes().notas.size()));
    if (!erro.isEmpty()) {
        ui::warning(erro);
        return;
    }
    const BoletoSelecionado b = atual();
    ui_common::TelaGerarNFSe* tela = nullptr;
    QWidget* w = ui_common::createScreenWith(text::s("TFrm_NFSe_Gerar"), m_tela, tela);
    if (!w) return;
    // The window is only shown when it accepts the slip; until then it is still this method's to
    // delete.
    if (!tela->Inicia({}, b.id)) {
        delete w;
        return;
    }
    ui_common::showModal(w);
    // Must come before the loop below, which looks for the new invoice in the details the panel
    // holds.
    m_tela->AtualizaInfoBoleto();
    QString numero;
    // The first invoice with a number is used; those still without one are passed over.
    for (const NotaDoBoleto& n : m_tela->pgcDados->detalhes().notas)
        if (!n.numeroNfse.trimmed().isEmpty()) {
            numero = n.numeroNfse.trimmed();
            break;
        }
    if (numero.isEmpty() || !ui::confirm(text::s("Deseja adicionar o número da NFSe na instrução do boleto ?"), text::s("Instrução")))
        return;
    Editar();
    // Editar can refuse the slip, or the user can decline its question. Only the mode tells
    // whether the fields were opened.
    if (!m_editando) return;
    QPlainTextEdit* instrucao = m_tela->pgcDados->tsBoleto->memInstrucao;
    instrucao->setPlainText(LinhaInstrucaoNota(instrucao->toPlainText(), numero));
    // Saved at once through the normal edit path, so the new instruction gets the same preparation
    // and change record as a typed one.
    Gravar();
    m_tela->pgcPrincipal->setCurrentWidget(m_tela->pgcDados);
    m_tela->AjustaTela();
}

void AcoesGerenciadorBoleto::GerarRemessa()
{
    const BoletoSelecionado b = atual();
    // With no current row the first test already fails, and the account's configuration isn't
    // looked up for an empty account.
    const PlanoRemessa p = PlanejaRemessa(temAtual() && RemessaConfigurada(core::database(), b.conta), selecionados());
    if (!p.erro.isEmpty()) {
        ui::warning(p.erro);
        return;
    }
    // Each slip that needs it is asked about on its own, and one "no" drops the whole remittance.
    for (int id : p.perguntar)
        if (!ui::confirm(PerguntaRemessaRepetida(id), text::s("Remessa"))) return;
    ui_common::TelaRemessaBoleto* tela = nullptr;
    QWidget* w = ui_common::createScreenWith(text::s("TFrm_Gerenciador_Boleto_Remessa"), m_tela, tela);
    if (!w) return;
    if (!tela->ListarBoletos(p.ids, p.conta)) {
        delete w;
        return;
    }
    // The flag is read before the dialog is freed.
    bool gerou = false;
    if (auto* d = qobject_cast<QDialog*>(w)) {
        // The window may delete itself while it is open. The guard then turns null, and neither
        // the flag nor the dialog is touched.
        QPointer<QDialog> guarda(d);
        d->exec();
        if (guarda) {
            gerou = tela->atualizaGerenciador();
            d->deleteLater();
        }
    } else {
        // A window that isn't a dialog can't give the flag back this way, so "gerou" stays false
        // and the list isn't reloaded.
        ui_common::showModal(w);
    }
    if (gerou && temAtual()) releLista();
}

void AcoesGerenciadorBoleto::DownloadXML()
{
    const std::optional<NotaDoBoleto> n = m_tela->pgcDados->notaAtual();
    if (!n) return;
    // An invoice that has its XML is turned away before the numbers are checked, so the user reads
    // the message that applies.
    if (n->temXml) {
        ui::warning(text::s("NF já tem XML !"));
        return;
    }
    if (n->numeroNfse.trimmed().isEmpty() || n->numeroRps.trimmed().isEmpty()) {
        ui::warning(text::s("Não foi possível localizar o número e RPS da NFSe !"));
        return;
    }
    if (ui::confirm(text::s("Deseja realmente recuperar o XML, lembrando que este processo necessita do certificado digital ?"),
                    text::s("** ATENÇÃO **"))) {
        if (auto* docs = core::service<core::DocumentosNFSe>())
            docs->RecuperaXMLNFSe(n->numero, false);
        else
            ui_common::tellNotAvailable();
    }
    // Runs after a "no" and after a missing service too; only the returns above skip it.
    m_tela->AtualizaInfoBoleto();
}

void AcoesGerenciadorBoleto::VisualizarXML()
{
    const std::optional<NotaDoBoleto> n = m_tela->pgcDados->notaAtual();
    if (!n || n->numeroNfse.trimmed().isEmpty() || !n->temXml) {
        ui::warning(text::s("Não foi possível encontrar o XML !"));
        return;
    }
    auto* docs = core::service<core::DocumentosNFSe>();
    if (!docs) {
        ui_common::tellNotAvailable();
        return;
    }
    QPlainTextEdit* vista = m_tela->pgcDados->memXmlNF;
    // The viewer appears only when the service reports that the XML was put into it; otherwise it
    // stays as it was.
    if (docs->VisualizaXMLNFSe(n->numero, n->numeroNfse, vista, false)) vista->show();
}

void AcoesGerenciadorBoleto::ExportarXML()
{
    const std::optional<NotaDoBoleto> n = m_tela->pgcDados->notaAtual();
    if (!n || n->numeroNfse.trimmed().isEmpty() || !n->temXml) {
        ui::warning(text::s("Não foi possível encontrar o XML !"));
        return;
    }
    auto* docs = core::service<core::DocumentosNFSe>();
    if (!docs) {
        ui_common::tellNotAvailable();
        return;
    }
    // Stays empty unless the ClienteCloud parameter is on; only then is the user asked for a
    // place.
    QString pasta;
    if (core::datamGer().LeParametroLogico(text::s("ClienteCloud"))) {
        const QString arquivo = ui::prompts().saveFile(text::s("Selecione um local para salvar o arquivo"), n->numeroNfse + text::s(".XML"),
                                                       text::s("XML (*.xml)"));
        if (arquivo.isEmpty()) return;
        // Only the folder of the chosen path is used: "/tmp/notas/15.XML" gives "/tmp/notas", and
        // a changed file name has no effect.
        pasta = QFileInfo(arquivo).absolutePath();
    }
    docs->ExportaXMLNFSe(n->numero, n->numeroNfse, true, false, pasta);
}

void AcoesGerenciadorBoleto::ImprimirNFSe()
{
    const std::optional<NotaDoBoleto> n = m_tela->pgcDados->notaAtual();
    // Unlike viewing and exporting, printing needs only the invoice number, not a stored XML.
    if (!n || n->numeroNfse.trimmed().isEmpty()) {
        ui::warning(text::s("NFSe não enviada para a Prefeitura !"));
        return;
    }
    if (auto* impressao = core::service<core::ImpressaoNFSe>())
        impressao->ImprimeNFSe({n->numero}, false, QString());
    else
        ui_common::tellNotAvailable();
}

void AcoesGerenciadorBoleto::AnalisarNF()
{
    const std::optional<NotaDoBoleto> n = m_tela->pgcDados->notaAtual();
    if (!n || !temAtual()) return;
    const int boleto = atual().id;
    db::Database& db = core::database();
    // An empty question means the two results agree, and the method ends without a message.
    const QString pergunta = PerguntaDivergenciaCPRsNota(ContaCPRsDoBoleto(db, boleto), ContaDetalhesNota(db, n->numero));
    if (pergunta.isEmpty() || !ui::confirm(pergunta, text::s("Correção"), ui::PromptKind::Warning)) return;
    const int acertadas = AcertaCPRsDaNota(db, boleto, n->numero);
    if (acertadas > 0) ui::information(MensagemCPRsAcertadas(acertadas));
    // Refreshed even when no receivable was corrected, while the message above needs at least one.
    m_tela->AtualizaInfoBoleto();
}

void AcoesGerenciadorBoleto::ImprimirArquivoRetorno()
{
    const std::optional<RetornoDoBoleto> r = m_tela->pgcDados->retornoAtual();
    // The record's sequence is the key of the report, so a blank one prints nothing; the current
    // row is needed for the bank number.
    if (!r || r->seqRegistro.trimmed().isEmpty() || !temAtual()) return;
    db::Database& db = core::database();
    ImprimeRelatorioRetorno(db, r->seqRegistro.trimmed(), NumeroBancoDaConta(db, atual().conta));
}

void AcoesGerenciadorBoleto::DetalharRemessa()
{
    const std::optional<RemessaDoBoleto> r = m_tela->pgcDados->remessaAtual();
    if (!r) return;
    ui_common::TelaRemessaBoleto* tela = nullptr;
    QWidget* w = ui_common::createScreenWith(text::s("TFrm_Gerenciador_Boleto_Remessa"), m_tela, tela);
    if (!w) return;
    // The same window GerarRemessa opens, but filled from a stored remittance. It creates nothing
    // for this screen to pick up, so no reload follows.
    tela->CarregarDetalheRemessa(r->codigo);
    ui_common::showModal(w);
}

void AcoesGerenciadorBoleto::AbrirCPR()
{
    const std::optional<CPRDoBoleto> c = m_tela->pgcDados->cprAtual();
    if (!c || c->numDoc.trimmed().isEmpty() || !temAtual()) return;
    const int situacao = atual().situacao.value_or(0);
    // Only the two cancelled situations ask first; for the others the window opens directly.
    if ((situacao == BoletoCancelado || situacao == BoletoCanceladoBanco) &&
        !ui::confirm(text::s("Este boleto está cancelado, a CPR selecionada é só para fins informativo.\rDeseja realmente abrir a CPR ?"),
                     text::s("CPR")))
        return;
    // The open window (one for the whole program) takes the search itself.
    ui_common::TelaCprDocumentoCliente* tela = nullptr;
    // No parent is given and the window is shown without blocking, so it doesn't depend on this
    // screen and both can be used side by side.
    QWidget* w = ui_common::createScreenWith(text::s("TForm_cpr"), nullptr, tela);
    if (!w) return;
    tela->ProcuraDocumentoCliente('R', c->cliente, c->numDoc);
    w->show();
}

void AcoesGerenciadorBoleto::AbrirNota()
{
    const std::optional<NotaDoBoleto> n = m_tela->pgcDados->notaAtual();
    if (!n) return;
    ui_common::TelaNotafBusca* tela = nullptr;
    QWidget* w = ui_common::createScreenWith(text::s("TForm_Notaf"), nullptr, tela);
    if (!w) return;
    // The search uses the invoice's own "numero", not numeroNfse, so an invoice not yet sent can
    // be opened as well.
    tela->ProcuraNota(n->numero);
    w->show();
}

} // namespace lavrix::bankslips
