#include "bankslips/screens/paineldadosboleto.h"

#include "bankslips/record/boleto.h"
#include "bankslips/screens/painelregistroboleto.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/gridlayout.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace lavrix::bankslips {

using ::lavrix::text::s;

namespace {

const char* const kMascaraTotalBoleto = "##,#####0.00";
const char* const kAvisoSpam =
    "ATENÇÃO - O e-mail de destino pode reconhecer esta mensagem como SPAM, se você não recebeu uma mensagem de "
    "confirmação de e-mail lido, favor conferir se o e-mail chegou no destino.";

QString simNao(bool v) { return v ? s("Sim") : s("Não"); }
QVariant dataOuVazia(const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(); }
QString textoData(const QDateTime& d) { return d.isValid() ? d.toString(s("dd/MM/yyyy HH:mm:ss")) : QString(); }

// An in-memory list: (field, type) pairs, opened empty.
db::RecordSet* listaDetalhe(QObject* pai, std::initializer_list<std::pair<const char*, db::ColumnType>> campos)
{
    auto* rs = new db::RecordSet(pai);
    for (const auto& [nome, tipo] : campos) rs->addField(s(nome), tipo, tipo == db::ColumnType::Text ? 500 : 0);
    rs->setReadOnly(false);
    rs->open();
    return rs;
}

ui_common::Grid* gridDetalhe(QWidget* pai, const char* nome, db::RecordSet* rs, const QList<ui_common::ColunaGrid>& colunas)
{
    auto* g = new ui_common::Grid(pai);
    g->setObjectName(s(nome));
    ui_common::bindGrid(g, rs, colunas);
    return g;
}

void moedaNaGrid(ui_common::Grid* g, std::initializer_list<const char*> campos, bool soma)
{
    for (const char* campo : campos)
        g->updateColumn(g->columnByField(s(campo)), [soma](ui_common::GridColumn& c) {
            c.mask = s(kMascaraTotalBoleto);
            c.alignment = s("D");
            c.footerSum = soma;
        });
}

QLineEdit* campoDetalhe(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(s(nome));
    e->setReadOnly(true);
    e->setMinimumWidth(130);
    return e;
}

QCheckBox* marcaDetalhe(QWidget* pai, const char* nome, const char* texto)
{
    auto* c = new QCheckBox(s(texto), pai);
    c->setObjectName(s(nome));
    c->setEnabled(false);
    return c;
}

// A detail group: label-widget pairs, two a row.
QGroupBox* grupoDetalhe(QWidget* pai, const char* nome, std::initializer_list<std::pair<const char*, QWidget*>> campos)
{
    auto* g = new QGroupBox(s("Detalhe da Mensagem :"), pai);
    g->setObjectName(s(nome));
    auto* l = new QGridLayout(g);
    int i = 0;
    for (const auto& [rotulo, w] : campos) {
        w->setParent(g);
        if (rotulo) l->addWidget(new QLabel(s(rotulo), g), i / 2, (i % 2) * 2);
        l->addWidget(w, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    return g;
}

QWidget* paginaDetalhe(QWidget* pai, const char* nome, QWidget* lista, QWidget* detalhe)
{
    auto* p = new QWidget(pai);
    p->setObjectName(s(nome));
    auto* h = new QHBoxLayout(p);
    h->addWidget(lista, 3);
    if (detalhe) h->addWidget(detalhe, 2);
    return p;
}

} // namespace

PainelDadosBoleto::PainelDadosBoleto(QWidget* parent) : QTabWidget(parent)
{
    setObjectName(s("pgcDados"));
    tsBoleto = new PainelRegistroBoleto(this);
    addTab(tsBoleto, s("Boleto"));
    addTab(tsCPR = montaCPR(), s("CPR"));
    addTab(tsNF = montaNF(), s("NF"));
    addTab(tsConciliacao = montaConciliacao(), s("Hist.Conciliação Bancária"));
    addTab(tsEmails = montaEmails(), s("E-mails Enviados"));
    addTab(tsRemessa = montaRemessa(), s("Envio de remessa"));
    setCurrentIndex(0);
}

QWidget* PainelDadosBoleto::montaCPR()
{
    m_cprs = listaDetalhe(this, {{"Cpr_Ident", db::ColumnType::Integer}, {"Tipodoc", db::ColumnType::Text},
                                 {"Numdoc", db::ColumnType::Text}, {"Centro", db::ColumnType::Text},
                                 {"Contrato", db::ColumnType::Text}, {"Dt_Vencim", db::ColumnType::Date},
                                 {"Valor", db::ColumnType::Numeric}, {"ValorTotal", db::ColumnType::Numeric},
                                 {"Valor_pg", db::ColumnType::Numeric}, {"Dt_baixa", db::ColumnType::Date},
                                 {"Status", db::ColumnType::Text}, {"TipoLancamento", db::ColumnType::Text},
                                 {"SetorCusto", db::ColumnType::Text}, {"Unidade", db::ColumnType::Text}});
    grdCPR = gridDetalhe(this, "grdCPR", m_cprs,
                         {{s("Cpr_Ident"), s("Id CPR"), 60},
                          {s("Tipodoc"), s("Tipo Doc"), 60},
                          {s("Numdoc"), s("Nº Documento"), 90},
                          {s("Centro"), s("Centro"), 60},
                          {s("Contrato"), s("Contrato"), 70},
                          {s("Dt_Vencim"), s("Vencimento"), 80},
                          {s("Valor"), s("Valor Líquido"), 90},
                          {s("ValorTotal"), s("Valor"), 90},
                          {s("Valor_pg"), s("Valor Recebido"), 90},
                          {s("Dt_baixa"), s("Dt.Baixa"), 80},
                          {s("Status"), s("Status"), 160},
                          {s("TipoLancamento"), s("Tipo Lançamento"), 130},
                          {s("SetorCusto"), s("Setor Custo"), 120},
                          {s("Unidade"), s("Unidade"), 70}});
    moedaNaGrid(grdCPR, {"Valor", "ValorTotal", "Valor_pg"}, true);
    grdCPR->setFooterVisible(true);
    return paginaDetalhe(this, "tsCPR", grdCPR, nullptr);
}

QWidget* PainelDadosBoleto::montaNF()
{
    m_notas = listaDetalhe(this, {{"Numero", db::ColumnType::Text}, {"Numero_NFSE", db::ColumnType::Text},
                                  {"rps_NumRPS", db::ColumnType::Text}, {"protocolo_numero", db::ColumnType::Text},
                                  {"Vencimento", db::ColumnType::Date}, {"Valor", db::ColumnType::Numeric},
                                  {"XML", db::ColumnType::Text}});
    grdNF = gridDetalhe(this, "grdNF", m_notas,
                        {{s("Numero"), s("Número"), 70},
                         {s("Numero_NFSE"), s("Nº NFSe"), 80},
                         {s("rps_NumRPS"), s("Nº RPS"), 70},
                         {s("protocolo_numero"), s("Protocolo"), 140},
                         {s("Vencimento"), s("Vencimento"), 80},
                         {s("Valor"), s("Valor"), 90},
                         {s("XML"), s("XML"), 50}});
    moedaNaGrid(grdNF, {"Valor"}, false);
    auto* p = new QWidget(this);
    p->setObjectName(s("tsNF"));
    auto* v = new QVBoxLayout(p);
    auto* barra = new QHBoxLayout;
    pnlAcoesNF = new QWidget(p);
    pnlAcoesNF->setObjectName(s("pnlAcoesNF"));
    new QHBoxLayout(pnlAcoesNF);
    pnlAnaliseNF = new QWidget(p);
    pnlAnaliseNF->setObjectName(s("pnlAnaliseNF"));
    new QHBoxLayout(pnlAnaliseNF);
    barra->addWidget(pnlAcoesNF);
    barra->addWidget(pnlAnaliseNF);
    barra->addStretch(1);
    v->addLayout(barra);
    auto* h = new QHBoxLayout;
    h->addWidget(grdNF, 3);
    memXmlNF = new QPlainTextEdit(p);
    memXmlNF->setObjectName(s("memXmlNF"));
    memXmlNF->setReadOnly(true);
    memXmlNF->hide();
    h->addWidget(memXmlNF, 2);
    v->addLayout(h, 1);
    return p;
}

QWidget* PainelDadosBoleto::montaConciliacao()
{
    m_retornos = listaDetalhe(this, {{"data", db::ColumnType::DateTime}, {"usuario", db::ColumnType::Text},
                                     {"seq_registro", db::ColumnType::Text}, {"nr_lote", db::ColumnType::Text},
                                     {"valor_original", db::ColumnType::Numeric}, {"valor_jurosmulta", db::ColumnType::Numeric},
                                     {"valor_desconto", db::ColumnType::Numeric}, {"valor_tarifa", db::ColumnType::Numeric},
                                     {"valor_recebido", db::ColumnType::Numeric}, {"nome_arquivo", db::ColumnType::Text},
                                     {"diretorio_arquivo", db::ColumnType::Text}, {"conciliado", db::ColumnType::Integer},
                                     {"data_credito", db::ColumnType::Date}, {"Conciliado_Texto", db::ColumnType::Text}});
    grdConciliacao = gridDetalhe(this, "grdConciliacao", m_retornos,
                                 {{s("data"), s("Data"), 120},
                                  {s("usuario"), s("Usuário"), 70},
                                  {s("seq_registro"), s("Nº Arquivo"), 70},
                                  {s("nr_lote"), s("Nr.Lote"), 60},
                                  {s("valor_original"), s("Vl.Original"), 85},
                                  {s("valor_jurosmulta"), s("Vl.Juros\\Multa"), 85},
                                  {s("valor_desconto"), s("Vl.Desconto"), 85},
                                  {s("valor_tarifa"), s("Vl.Tarifa"), 85},
                                  {s("valor_recebido"), s("Vl.Recebido"), 85},
                                  {s("nome_arquivo"), s("Arquivo"), 120},
                                  {s("diretorio_arquivo"), s("Diretório"), 150},
                                  {s("conciliado"), s("conciliado"), 40},
                                  {s("data_credito"), s("Crédito"), 80},
                                  {s("Conciliado_Texto"), s("Conciliado"), 60}});
    grdConciliacao->setColumnVisible(grdConciliacao->columnByField(s("conciliado")), false);
    moedaNaGrid(grdConciliacao, {"valor_original", "valor_jurosmulta", "valor_desconto", "valor_tarifa", "valor_recebido"}, false);
    edtConcDiretorio = campoDetalhe(this, "edtConcDiretorio");
    edtConcArquivo = campoDetalhe(this, "edtConcArquivo");
    chkConcConciliado = marcaDetalhe(this, "chkConcConciliado", "Conciliado");
    chkConcCancelado = marcaDetalhe(this, "chkConcCancelado", "Cancelado");
    edtConcMensagemErro = campoDetalhe(this, "edtConcMensagemErro");
    edtConcUsuario = campoDetalhe(this, "edtConcUsuario");
    edtConcData = campoDetalhe(this, "edtConcData");
    edtConcNumArquivo = campoDetalhe(this, "edtConcNumArquivo");
    QGroupBox* detalhe = grupoDetalhe(this, "gbDetalheConciliacao",
                                      {{"Diretório do Arquivo", edtConcDiretorio},
                                       {"Nome do Arquivo", edtConcArquivo},
                                       {nullptr, chkConcConciliado},
                                       {nullptr, chkConcCancelado},
                                       {"Mensagem de Erro", edtConcMensagemErro},
                                       {"Usuário", edtConcUsuario},
                                       {"Data", edtConcData},
                                       {"Nº Arquivo", edtConcNumArquivo}});
    detalhe->setTitle(s("Detalhe da Conciliação :"));
    connect(m_retornos, &db::RecordSet::currentChanged, this, [this] { ui::executa(this, [this] { mostraConciliacao(); }); });
    return paginaDetalhe(this, "tsConciliacao", grdConciliacao, detalhe);
}

QWidget* PainelDadosBoleto::montaEmails()
{
    m_emails = listaDetalhe(this, {{"destinatario", db::ColumnType::Text}, {"assunto", db::ColumnType::Text},
                                   {"datahora", db::ColumnType::DateTime}, {"usuario", db::ColumnType::Text},
                                   {"ErroEnvio", db::ColumnType::Text}});
    grdEmails = gridDetalhe(this, "grdEmails", m_emails,
                            {{s("destinatario"), s("Destinatários"), 200},
                             {s("assunto"), s("Assunto"), 200},
                             {s("datahora"), s("Data Hora"), 120},
                             {s("usuario"), s("Usuário"), 70},
                             {s("ErroEnvio"), s("Erro no Envio"), 85}});
    edtEmailDestinatario = campoDetalhe(this, "edtEmailDestinatario");
    edtEmailAssunto = campoDetalhe(this, "edtEmailAssunto");
    edtEmailUsuario = campoDetalhe(this, "edtEmailUsuario");
    chkEmailErro = marcaDetalhe(this, "chkEmailErro", "Erro de Envio");
    edtEmailDataHora = campoDetalhe(this, "edtEmailDataHora");
    edtEmailMensagemErro = campoDetalhe(this, "edtEmailMensagemErro");
    memEmailMensagem = new QPlainTextEdit(this);
    memEmailMensagem->setObjectName(s("memEmailMensagem"));
    memEmailMensagem->setReadOnly(true);
    QGroupBox* detalhe = grupoDetalhe(this, "gbDetalheEmail",
                                      {{"Destinatário", edtEmailDestinatario},
                                       {"Assunto", edtEmailAssunto},
                                       {"Usuário", edtEmailUsuario},
                                       {nullptr, chkEmailErro},
                                       {"Data Hora", edtEmailDataHora},
                                       {"Mensagem de Erro", edtEmailMensagemErro}});
    auto* l = qobject_cast<QGridLayout*>(detalhe->layout());
    l->addWidget(memEmailMensagem, 3, 0, 1, 4);
    lblAvisoSpam = new QLabel(s(kAvisoSpam), detalhe);
    lblAvisoSpam->setObjectName(s("lblAvisoSpam"));
    lblAvisoSpam->setWordWrap(true);
    lblAvisoSpam->setStyleSheet(s("color: #b00000; font-weight: bold"));
    l->addWidget(lblAvisoSpam, 4, 0, 1, 4);
    connect(m_emails, &db::RecordSet::currentChanged, this, [this] { ui::executa(this, [this] { mostraEmail(); }); });
    return paginaDetalhe(this, "tsEmails", grdEmails, detalhe);
}

QWidget* PainelDadosBoleto::montaRemessa()
{
    m_remessas = listaDetalhe(this, {{"codigo", db::ColumnType::Integer}, {"usuario", db::ColumnType::Text},
                                     {"data", db::ColumnType::DateTime}, {"qtd_arquivos", db::ColumnType::Integer},
                                     {"valor_total", db::ColumnType::Numeric}, {"vencimento", db::ColumnType::Date},
                                     {"valor_boleto", db::ColumnType::Numeric}});
    grdRemessa = gridDetalhe(this, "grdRemessa", m_remessas,
                             {{s("codigo"), s("Código"), 60},
                              {s("usuario"), s("Usuário"), 70},
                              {s("data"), s("Data"), 120},
                              {s("qtd_arquivos"), s("Quantidade de Boletos"), 90},
                              {s("valor_total"), s("Valor Total"), 90},
                              {s("vencimento"), s("Vencimento"), 80},
                              {s("valor_boleto"), s("Valor Boleto"), 90}});
    moedaNaGrid(grdRemessa, {"valor_total", "valor_boleto"}, false);
    edtRemDiretorio = campoDetalhe(this, "edtRemDiretorio");
    edtRemArquivo = campoDetalhe(this, "edtRemArquivo");
    edtRemMensagemErro = campoDetalhe(this, "edtRemMensagemErro");
    edtRemUsuario = campoDetalhe(this, "edtRemUsuario");
    edtRemData = campoDetalhe(this, "edtRemData");
    edtRemQuantidade = campoDetalhe(this, "edtRemQuantidade");
    edtRemValorTotal = campoDetalhe(this, "edtRemValorTotal");
    QGroupBox* detalhe = grupoDetalhe(this, "gbDetalheRemessa",
                                      {{"Diretório do Arquivo", edtRemDiretorio},
                                       {"Nome do Arquivo", edtRemArquivo},
                                       {"Mensagem de Erro", edtRemMensagemErro},
                                       {"Usuário", edtRemUsuario},
                                       {"Data", edtRemData},
                                       {"Quantidade de Boletos", edtRemQuantidade},
                                       {"Valor Total dos Boletos", edtRemValorTotal}});
    connect(m_remessas, &db::RecordSet::currentChanged, this, [this] { ui::executa(this, [this] { mostraRemessa(); }); });
    return paginaDetalhe(this, "tsRemessa", grdRemessa, detalhe);
}

void PainelDadosBoleto::configuraGrids(QWidget* form)
{
    for (ui_common::Grid* g : {grdCPR, grdNF, grdConciliacao, grdEmails, grdRemessa}) {
        ui_common::ConfiguraGrid(g);
        ui_common::RestauraLayoutGrid(form, g);
    }
    grdCPR->setFooterVisible(true);
}

void PainelDadosBoleto::mostra(const db::RecordSet& boletos, const DetalhesBoleto& d)
{
    m_detalhes = d;
    tsBoleto->mostra(boletos);
    const int tipo = boletos.isActive() && !boletos.isEmpty() ? boletos.value(s("tipo_boleto")).toInt() : -1;
    pnlAnaliseNF->setVisible(tipo == BoletoDeNF);
    memXmlNF->clear();
    memXmlNF->hide();
    for (db::RecordSet* rs : {m_cprs, m_notas, m_retornos, m_emails, m_remessas}) rs->emptyDataSet();
    const QStringList& status = NomesStatusCPR();
    for (const CPRDoBoleto& c : d.cprs)
        m_cprs->appendRecord({c.id, c.tipoDoc, c.numDoc, c.centro, c.contrato, dataOuVazia(c.vencimento), c.valor.toVariant(),
                              c.valorTotal.toVariant(), c.valorRecebido.toVariant(), dataOuVazia(c.dataBaixa),
                              status.value(c.status), c.tipoLancamento, c.setorCusto, c.unidade});
    for (const NotaDoBoleto& n : d.notas)
        m_notas->appendRecord({n.numero, n.numeroNfse, n.numeroRps, n.protocolo, dataOuVazia(n.vencimento), n.valor.toVariant(),
                               simNao(n.temXml)});
    for (const RetornoDoBoleto& r : d.retornos)
        m_retornos->appendRecord({dataOuVazia(r.data), r.usuario, r.seqRegistro, r.nrLote, r.valorOriginal.toVariant(),
                                  r.valorJurosMulta.toVariant(), r.valorDesconto.toVariant(), r.valorTarifa.toVariant(),
                                  r.valorRecebido.toVariant(), r.nomeArquivo, r.diretorioArquivo, r.conciliado ? 1 : 0,
                                  dataOuVazia(r.dataCredito), simNao(r.conciliado)});
    for (const EmailDoBoleto& e : d.emails)
        m_emails->appendRecord({e.destinatario, e.assunto, dataOuVazia(e.dataHora), e.usuario, simNao(e.erroEnvio)});
    for (const RemessaDoBoleto& r : d.remessas)
        m_remessas->appendRecord({r.codigo, r.usuario, dataOuVazia(r.data), r.quantidade, r.valorTotal.toVariant(),
                                  dataOuVazia(r.vencimento), r.valorBoleto.toVariant()});
    for (db::RecordSet* rs : {m_cprs, m_notas, m_retornos, m_emails, m_remessas})
        if (!rs->isEmpty()) rs->first();
    grdCPR->refreshFooter();
    mostraConciliacao();
    mostraEmail();
    mostraRemessa();
}

void PainelDadosBoleto::limpa() { mostra(db::RecordSet(), {}); }

void PainelDadosBoleto::mostraConciliacao()
{
    const int i = m_retornos->isEmpty() ? -1 : m_retornos->row();
    const RetornoDoBoleto r = i >= 0 && i < m_detalhes.retornos.size() ? m_detalhes.retornos[i] : RetornoDoBoleto();
    edtConcDiretorio->setText(r.diretorioArquivo);
    edtConcArquivo->setText(r.nomeArquivo);
    chkConcConciliado->setChecked(r.conciliado);
    chkConcCancelado->setChecked(r.cancelado);
    chkConcConciliado->setText(s("Conciliado : ") + (i >= 0 ? simNao(r.conciliado) : QString()));
    chkConcCancelado->setText(s("Cancelado : ") + (i >= 0 ? simNao(r.cancelado) : QString()));
    edtConcMensagemErro->setText(r.mensagemErro);
    edtConcUsuario->setText(r.usuario);
    edtConcData->setText(textoData(r.data));
    edtConcNumArquivo->setText(r.seqRegistro);
}

void PainelDadosBoleto::mostraEmail()
{
    const int i = m_emails->isEmpty() ? -1 : m_emails->row();
    const EmailDoBoleto e = i >= 0 && i < m_detalhes.emails.size() ? m_detalhes.emails[i] : EmailDoBoleto();
    edtEmailDestinatario->setText(e.destinatario);
    edtEmailAssunto->setText(e.assunto);
    edtEmailUsuario->setText(e.usuario);
    chkEmailErro->setChecked(e.erroEnvio);
    edtEmailDataHora->setText(textoData(e.dataHora));
    memEmailMensagem->setPlainText(e.mensagem);
    edtEmailMensagemErro->setText(e.mensagemErro);
}

void PainelDadosBoleto::mostraRemessa()
{
    const int i = m_remessas->isEmpty() ? -1 : m_remessas->row();
    const RemessaDoBoleto r = i >= 0 && i < m_detalhes.remessas.size() ? m_detalhes.remessas[i] : RemessaDoBoleto();
    edtRemDiretorio->setText(r.diretorioArquivo);
    edtRemArquivo->setText(r.nomeArquivo);
    edtRemMensagemErro->setText(r.mensagemErro);
    edtRemUsuario->setText(r.usuario);
    edtRemData->setText(textoData(r.data));
    edtRemQuantidade->setText(i >= 0 ? QString::number(r.quantidade) : QString());
    edtRemValorTotal->setText(i >= 0 ? r.valorTotal.toBr(2) : QString());
}

namespace {

template <typename T>
std::optional<T> linhaAtualDetalhe(const db::RecordSet* rs, const QList<T>& lista)
{
    if (!rs->isActive() || rs->isEmpty()) return std::nullopt;
    const int i = rs->row();
    if (i < 0 || i >= lista.size()) return std::nullopt;
    return lista[i];
}

} // namespace

std::optional<NotaDoBoleto> PainelDadosBoleto::notaAtual() const { return linhaAtualDetalhe(m_notas, m_detalhes.notas); }
std::optional<CPRDoBoleto> PainelDadosBoleto::cprAtual() const { return linhaAtualDetalhe(m_cprs, m_detalhes.cprs); }
std::optional<RetornoDoBoleto> PainelDadosBoleto::retornoAtual() const
{
    return linhaAtualDetalhe(m_retornos, m_detalhes.retornos);
}
std::optional<RemessaDoBoleto> PainelDadosBoleto::remessaAtual() const
{
    return linhaAtualDetalhe(m_remessas, m_detalhes.remessas);
}

} // namespace lavrix::bankslips
