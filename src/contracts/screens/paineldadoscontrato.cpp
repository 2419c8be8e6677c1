#include "contracts/screens/paineldadoscontrato.h"

#include "contracts/screens/campodata.h"
#include "contracts/screens/controles.h"
#include "contracts/rules/termoscontrato.h"
#include "platform/ui/prompt.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/campocpfcnpj.h"
#include "ui_common/listarestrita.h"
#include "ui_common/seletores.h"
#include "ui_common/telas.h"

#include <QCheckBox>
#include <algorithm>
#include <functional>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

// The role of a lawyer list's item that marks an active lawyer.
constexpr int kPapelAtivo = Qt::UserRole + 1;

QComboBox* listaFixaDados(const char* nome, const QStringList& itens)
{
    auto* c = nomeado(new QComboBox, nome);
    c->addItems(itens);
    return c;
}

QSpinBox* numeroDados(const char* nome, int maximo = 99999)
{
    auto* sp = nomeado(new QSpinBox, nome);
    sp->setRange(0, maximo);
    return sp;
}

QLineEdit* textoDados(const char* nome, int tamanho)
{
    auto* e = nomeado(new QLineEdit, nome);
    e->setMaxLength(tamanho);
    return e;
}

QStringList legendasLimiteFt()
{
    QStringList l;
    for (int i = 0; i <= 8; ++i) l << franquiaFtExt(i);
    // The kinds kept by franchise periods, grace windows and folders.
    l << s("Distribuída no período") << s("Carência (período flexível)") << s("Teto por Pasta");
    return l;
}

QStringList legendasFichat()
{
    QStringList l;
    for (int i = 0; i <= 5; ++i) l << dadoFichaExt(i);
    return l;
}

// A lawyer lookup that offers only active lawyers while it is open; the
// lawyer a contract already names keeps its caption.
ui_common::ListaRestrita* listaAdvogadosDados(const char* nome)
{
    auto* c = nomeado(new ui_common::ListaRestrita, nome);
    c->setFiltro([c](int linha) { return c->itemData(linha).toString().isEmpty() || c->itemData(linha, kPapelAtivo).toBool(); });
    return c;
}

} // namespace

PainelDadosContrato::PainelDadosContrato(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("TabDados"));
    edtNumero = textoDados("edtNumero", 30);
    cbTipoCli = listaFixaDados("cbTipoCli", {s("Cliente"), s("Fornecedor")});
    edtCliente = textoDados("edtCliente", 14);
    ui_common::aceitaCPFCNPJPontuado(edtCliente);
    lblClienteExt = nomeado(new QLabel, "lblClienteExt");
    cbTipo = nomeado(new QComboBox, "cbTipo");
    cbStatus = listaFixaDados("cbStatus", legendasStatus());
    edtDtInicio = nomeado(new CampoData, "edtDtInicio");
    edtDtFim = nomeado(new CampoData, "edtDtFim");
    edtDtAssinatura = nomeado(new CampoData, "edtDtAssinatura");
    spVigPrazo = numeroDados("spVigPrazo");
    cbVigTipo = listaFixaDados("cbVigTipo", {s("Indeterminado"), s("Dias"), s("Meses"), s("Anos")});
    cbRenTipo = listaFixaDados("cbRenTipo", {s("Não Renovável"), s("Automática"), s("Negociada")});
    spRenPrazo = numeroDados("spRenPrazo");
    edtContato = textoDados("edtContato", 60);
    spReajPrazo = numeroDados("spReajPrazo");
    cbReajTipo = listaFixaDados("cbReajTipo", {s("Sem Reajuste"), s("Dias"), s("Meses"), s("Anos")});
    edtReajIndice = textoDados("edtReajIndice", 5);
    edtReajIndice->setMinimumWidth(edtReajIndice->fontMetrics().horizontalAdvance(QStringLiteral("WWWWW")) + 12);
    cbMoeda = nomeado(new QComboBox, "cbMoeda");
    cbResponsavel = listaAdvogadosDados("cbResponsavel");
    cbComCopia = listaAdvogadosDados("cbComCopia");
    cbCaptacao = listaAdvogadosDados("DBLookupComboBox18");
    edtSolicitante = textoDados("edtSolicitante", 70);
    edtSetor = textoDados("edtSetor", 10);
    chkNaoAgrupaSetor = nomeado(new QCheckBox(s("Desconsiderar agrupamento por setor")), "chkNaoAgrupaSetor");
    edtPRConta = textoDados("edtPRConta", 50);
    chkMaster = nomeado(new QCheckBox(s("É o Contrato master para este Cli./Fornec.")), "chkMaster");
    cbUnidade = nomeado(new ui_common::ListaRestrita, "dbUnidade");
    ui_common::restringeUnidadesAtivas(cbUnidade);
    edtDtIniAditivo = nomeado(new CampoData, "edtDtIniAditivo");
    edtDtFimAditivo = nomeado(new CampoData, "edtDtFimAditivo");
    spNumLimitePastas = numeroDados("spNumLimitePastas", 32767);
    edtEmailAlerta1 = textoDados("edtEmailAlerta1", 255);
    edtEmailAlerta2 = textoDados("edtEmailAlerta2", 255);
    memDescricao = nomeado(new QPlainTextEdit, "DBMemo1");
    cbTarefaLivre = nomeado(new QCheckBox(s("Valoração de tarefas livres")), "cbTarefaLivre");
    cbFichat = listaFixaDados("cbFichat", legendasFichat());
    cbLimiteFt = listaFixaDados("cbLimiteFt", legendasLimiteFt());
    cbHorasCap = listaFixaDados("cbHorasCap", {s("Horas"), s("Valor (CAP)")});
    chkFranquiaTetoFT = nomeado(new QCheckBox(s("Verificar franquia de TETO")), "chkFranquiaTetoFT");

    auto botao = [this](const char* nome, std::function<void()> acao) {
        QToolButton* b = botaoLimpar(nome);
        ui::conecta(b, &QToolButton::clicked, this, [this, acao] {
            if (!m_editando) emit edicaoPedida();
            if (m_editando) acao();
        });
        return b;
    };

    auto* grade = new QGridLayout;
    auto* f1 = new QFormLayout;
    f1->addRow(s("Número"), edtNumero);
    f1->addRow(nomeado(new QLabel(s("Contrato com")), "lblTipoCli"), cbTipoCli);
    // The party picker (client or supplier by "Contrato com") and the
    // account picker of the contract's party.
    auto* parte = nomeado(new QToolButton, "SB_Parte");
    parte->setText(s("..."));
    ui::conecta(parte, &QToolButton::clicked, this, [this] {
        if (!m_editando) emit edicaoPedida();
        if (!m_editando) return;
        const bool cliente = cbTipoCli->currentText() == s("Cliente");
        const QString codigo = ui_common::escolheCodigo(cliente ? s("Iniciacli") : s("Iniciafor"), edtCliente->text());
        if (codigo == edtCliente->text()) return;
        edtCliente->setText(codigo);
        emit clienteAlterado(codigo);
    });
    auto* conta = nomeado(new QToolButton, "SB_ContaCliente");
    conta->setText(s("..."));
    ui::conecta(conta, &QToolButton::clicked, this, [this] {
        if (!m_editando) emit edicaoPedida();
        if (m_editando)
            edtPRConta->setText(ui_common::escolheCodigo(s("IniciaCon"), edtPRConta->text(), edtCliente->text().trimmed()));
    });
    f1->addRow(nomeado(new QLabel(s("Cliente/Fornecedor (CPF/CNPJ)")), "lblCliente"), comBotao(edtCliente, parte));
    f1->addRow(QString(), lblClienteExt);
    f1->addRow(nomeado(new QLabel(s("Conta Cliente")), "lblConta"), comBotao(edtPRConta, conta));
    f1->addRow(s("Tipo"), cbTipo);
    f1->addRow(s("Status"), cbStatus);
    f1->addRow(s("Moeda"), cbMoeda);
    f1->addRow(s("Unidade"), comBotao(cbUnidade, botao("SpeedButtonUnidade", [this] { cbUnidade->setCurrentIndex(0); })));
    f1->addRow(chkMaster); // across both columns: its caption is long
    f1->addRow(s("Contato"), edtContato);
    auto* f2 = new QFormLayout;
    f2->addRow(s("Início"), comBotao(edtDtInicio, botao("SpeedButtonInicio", [this] { edtDtInicio->clear(); })));
    f2->addRow(s("Fim"), comBotao(edtDtFim, botao("SpeedButtonFim", [this] { edtDtFim->clear(); })));
    f2->addRow(s("Ass. Original"),
               comBotao(edtDtAssinatura, botao("SpeedButtonAssinatura", [this] { edtDtAssinatura->clear(); })));
    auto* vig = new QHBoxLayout;
    vig->addWidget(spVigPrazo);
    vig->addWidget(cbVigTipo);
    f2->addRow(s("Vigência"), vig);
    f2->addRow(s("Renovação"), cbRenTipo);
    f2->addRow(s("Aviso Fim (dias)"), spRenPrazo);
    auto* reaj = new QHBoxLayout;
    reaj->addWidget(spReajPrazo);
    reaj->addWidget(cbReajTipo);
    reaj->addWidget(edtReajIndice);
    f2->addRow(s("Reajuste"), reaj);
    f2->addRow(s("Início Aditivo"), comBotao(edtDtIniAditivo, botao("SpeedButton22", [this] {
                                                  edtDtIniAditivo->clear();
                                                  edtDtIniAditivo->setFocus();
                                              })));
    f2->addRow(s("Fim Aditivo"), comBotao(edtDtFimAditivo, botao("SpeedButton23", [this] {
                                                edtDtFimAditivo->clear();
                                                edtDtFimAditivo->setFocus();
                                            })));
    auto* f3 = new QFormLayout;
    f3->addRow(s("Responsável"),
               comBotao(cbResponsavel, botao("apaga_responsavel", [this] { cbResponsavel->setCurrentIndex(0); })));
    f3->addRow(s("Com cópia"), comBotao(cbComCopia, botao("apaga_comCopia", [this] { cbComCopia->setCurrentIndex(0); })));
    f3->addRow(s("Captação"), comBotao(cbCaptacao, botao("apaga_captacao", [this] { cbCaptacao->setCurrentIndex(0); })));
    f3->addRow(s("Limite de Pastas"), spNumLimitePastas);
    f3->addRow(s("E-mail de alerta 1"), edtEmailAlerta1);
    f3->addRow(s("E-mail de alerta 2"), edtEmailAlerta2);
    f3->addRow(s("Dados da ficha"), cbFichat);
    f3->addRow(s("Franquia"), cbLimiteFt);
    f3->addRow(QString(), chkFranquiaTetoFT);
    lblHorasCap = nomeado(new QLabel(s("Franquia em")), "lblHorasCap");
    f3->addRow(lblHorasCap, cbHorasCap);
    f3->addRow(QString(), cbTarefaLivre);
    f3->addRow(QString(), chkNaoAgrupaSetor);
    // The requester and the cost sector are kept on the record, their
    // controls hidden.
    auto* setor = nomeado(new QToolButton, "SB_Setor");
    setor->setText(s("..."));
    ui::conecta(setor, &QToolButton::clicked, this, [this] {
        if (!m_editando) emit edicaoPedida();
        if (!m_editando) return;
        const QString operacao = m_operacaoSetor ? m_operacaoSetor(m_inserindo) : s("IniciaSet");
        edtSetor->setText(ui_common::escolheCodigo(operacao, edtSetor->text()));
    });
    auto* ocultos = nomeado(new QWidget, "pnlOcultos");
    auto* lo2 = new QFormLayout(ocultos);
    lo2->setContentsMargins(0, 0, 0, 0);
    lo2->addRow(s("Solicitante"), comBotao(edtSolicitante, botao("SB_Limpa_Solicitante", [this] { edtSolicitante->clear(); })));
    lo2->addRow(s("Setor de Custo"), comBotao(edtSetor, setor));
    ocultos->hide();
    f3->addRow(ocultos);
    chkNaoAgrupaSetor->hide();
    grade->addLayout(f1, 0, 0);
    grade->addLayout(f2, 0, 1);
    grade->addLayout(f3, 0, 2);
    auto* obs = new QGroupBox(s("Observações"));
    auto* lo = new QVBoxLayout(obs);
    lo->addWidget(memDescricao);
    grade->addWidget(obs, 1, 0, 1, 2);
    grade->addWidget(criaDatasFaturamento(), 1, 2);
    setLayout(grade);
    m_grade = grade;
    m_obs = obs;

    for (QWidget* w : QList<QWidget*>{edtNumero, cbTipoCli, edtCliente, cbTipo, cbStatus, edtDtInicio, edtDtFim,
                                      edtDtAssinatura, spVigPrazo, cbVigTipo, cbRenTipo, spRenPrazo, edtContato,
                                      spReajPrazo, cbReajTipo, edtReajIndice, cbMoeda, cbResponsavel, cbComCopia,
                                      cbCaptacao, edtPRConta, edtSolicitante, edtSetor, chkNaoAgrupaSetor, chkMaster, cbUnidade, edtDtIniAditivo, edtDtFimAditivo,
                                      spNumLimitePastas, edtEmailAlerta1, edtEmailAlerta2, memDescricao, cbTarefaLivre,
                                      cbFichat, cbLimiteFt, cbHorasCap, chkFranquiaTetoFT})
        liga(w);
    connect(cbLimiteFt, &QComboBox::activated, this, [this] { limiteFtEscolhido(); });
    for (const LinhaDataFaturamento* d : {&m_geral, &m_ft, &m_fixo, &m_proc})
        for (QWidget* w : d->controles()) liga(w);
    connect(cbTarefaLivre, &QCheckBox::toggled, this, &PainelDadosContrato::tarefaLivreMudou);
    ui::conecta(edtCliente, &QLineEdit::editingFinished, this, [this] {
        if (m_editando && edtCliente->isModified()) {
            edtCliente->setModified(false);
            emit clienteAlterado(edtCliente->text().trimmed());
        }
    });
}

void PainelDadosContrato::acolhe(QWidget* parte)
{
    m_grade->removeWidget(m_obs);
    m_grade->addWidget(m_obs, 1, 0);
    m_grade->addWidget(parte, 1, 1);
}

void PainelDadosContrato::limiteFtEscolhido()
{
    if (!m_editando) return;
    if (auto recusa = recusaLimiteFt(cbLimiteFt->currentIndex(), m_usaFranquiaPeriodo)) {
        ui::warning(*recusa);
        cbLimiteFt->setCurrentIndex(m_limiteFtMostrado);
        return;
    }
    m_limiteFtMostrado = cbLimiteFt->currentIndex();
    ajustaLimiteFt();
}

void PainelDadosContrato::ajustaLimiteFt()
{
    const int kind = std::max(cbLimiteFt->currentIndex(), 0);
    chkFranquiaTetoFT->setVisible(verificaTetoPermitido(kind));
    if (!verificaTetoPermitido(kind)) chkFranquiaTetoFT->setChecked(false);
    if (!capPermitido(kind)) cbHorasCap->setCurrentIndex(0);
    cbHorasCap->setVisible(capPermitido(kind));
    lblHorasCap->setVisible(capPermitido(kind));
}

QWidget* PainelDadosContrato::criaDatasFaturamento()
{
    // The expenses' date sits on their own tab.
    auto* caixa = nomeado(new QGroupBox(s("Datas de faturamento")), "gbDatasFaturamento");
    auto* g = new QGridLayout(caixa);
    m_geral = LinhaDataFaturamento::cria(g, 0, s("Geral"), "Geral");
    m_ft = LinhaDataFaturamento::cria(g, 1, s("Ficha tempo"), "FT");
    m_fixo = LinhaDataFaturamento::cria(g, 2, s("Impressão fat. fixo"), "Fixo");
    m_proc = LinhaDataFaturamento::cria(g, 3, s("Processos"), "Proc");
    return caixa;
}

void PainelDadosContrato::liga(QWidget* w)
{
    m_editores << w;
    auto pede = [this] {
        if (!m_carregando && !m_editando) emit edicaoPedida();
    };
    if (auto* e = qobject_cast<QLineEdit*>(w))
        connect(e, &QLineEdit::textEdited, this, pede);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        connect(c, &QComboBox::activated, this, pede);
    else if (auto* sp = qobject_cast<QSpinBox*>(w))
        connect(sp, &QSpinBox::valueChanged, this, pede);
    else if (auto* ch = qobject_cast<QCheckBox*>(w))
        connect(ch, &QCheckBox::clicked, this, pede);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        connect(m, &QPlainTextEdit::textChanged, this, pede);
}

void PainelDadosContrato::carregaListas(db::Database& db)
{
    m_carregando = true;
    cbTipo->clear();
    cbTipo->addItem(QString());
    cbTipo->addItems(dados::tiposContrato(db));
    ui_common::AjustaLarguraLookup(cbTipo);
    cbMoeda->clear();
    cbMoeda->addItem(QString());
    cbMoeda->addItems(dados::moedas(db));
    cbUnidade->clear();
    cbUnidade->addItem(QString(), QString());
    for (const dados::ItemLista& u : dados::unidades(db)) cbUnidade->addItem(u.descricao, u.codigo.toString());
    const QList<dados::ItemLista> advogados = dados::advogados(db);
    for (QComboBox* c : {static_cast<QComboBox*>(cbResponsavel), static_cast<QComboBox*>(cbComCopia),
                         static_cast<QComboBox*>(cbCaptacao)}) {
        c->clear();
        c->addItem(QString(), QString());
        for (const dados::ItemLista& a : advogados) {
            c->addItem(a.descricao, a.codigo.toString());
            c->setItemData(c->count() - 1, a.ativo, kPapelAtivo);
        }
    }
    m_carregando = false;
}

namespace {

void escolheTextoDados(QComboBox* c, const QString& texto)
{
    int i = c->findText(texto);
    if (i < 0 && !texto.isEmpty()) {
        c->addItem(texto);
        i = c->count() - 1;
    }
    c->setCurrentIndex(std::max(i, 0));
}

void escolheChaveDados(QComboBox* c, const QString& chave)
{
    int i = c->findData(chave);
    if (i < 0 && !chave.isEmpty()) {
        c->addItem(chave, chave);
        i = c->count() - 1;
    }
    c->setCurrentIndex(std::max(i, 0));
}

} // namespace

void PainelDadosContrato::mostra(const Contrato& c, const QString& clienteExt)
{
    m_carregando = true;
    edtNumero->setText(c.numero);
    escolheTextoDados(cbTipoCli, c.tipoCli.isEmpty() ? s("Cliente") : c.tipoCli);
    edtCliente->setText(c.cliente);
    lblClienteExt->setText(clienteExt);
    escolheTextoDados(cbTipo, c.tipo);
    cbStatus->setCurrentIndex(c.status >= 0 && c.status < cbStatus->count() ? c.status : -1);
    edtDtInicio->setDate(c.dtInicio);
    edtDtFim->setDate(c.dtFim);
    edtDtAssinatura->setDate(c.dtAssinatura);
    spVigPrazo->setValue(c.vigPrazo);
    cbVigTipo->setCurrentIndex(c.vigTipo);
    cbRenTipo->setCurrentIndex(c.renTipo);
    spRenPrazo->setValue(c.renPrazo);
    edtContato->setText(c.contato);
    spReajPrazo->setValue(c.reajPrazo);
    cbReajTipo->setCurrentIndex(c.reajTipo);
    edtReajIndice->setText(c.reajIndice);
    escolheTextoDados(cbMoeda, c.moeda);
    escolheChaveDados(cbResponsavel, c.responsavel);
    escolheChaveDados(cbCaptacao, c.captacao);
    edtSolicitante->setText(c.solicitante);
    edtSetor->setText(c.setor);
    chkNaoAgrupaSetor->setChecked(c.naoAgrupaSetorFatFaixa);
    edtPRConta->setText(c.prConta);
    chkMaster->setChecked(c.master);
    escolheChaveDados(cbUnidade, c.unidade);
    edtDtIniAditivo->setDate(c.dtIniAditivo);
    edtDtFimAditivo->setDate(c.dtFimAditivo);
    spNumLimitePastas->setValue(c.numLimitePastas);
    edtEmailAlerta1->setText(c.emailAlerta1);
    edtEmailAlerta2->setText(c.emailAlerta2);
    memDescricao->setPlainText(c.descricao);
    cbTarefaLivre->setChecked(c.tarefaLivre);
    cbFichat->setCurrentIndex(c.fichat >= 0 && c.fichat <= 5 ? c.fichat : -1);
    cbLimiteFt->setCurrentIndex(c.limiteFt >= 0 && c.limiteFt <= 11 ? c.limiteFt : -1);
    cbHorasCap->setCurrentIndex(c.horasCap == 1 ? 1 : 0);
    chkFranquiaTetoFT->setChecked(c.franquiaTetoFT);
    m_limiteFtMostrado = c.limiteFt;
    ajustaLimiteFt();
    m_geral.mostra(c.usaDataFatGeral, c.tipoDataFatGeral, c.dataFatGeral);
    m_ft.mostra(c.usaDataFatFT, c.tipoDataFatFT, c.dataFatFT);
    m_fixo.mostra(c.usaDataFatFixo, c.tipoDataFatFixo, c.dataFatFixo);
    m_proc.mostra(c.usaDataFatProc, c.tipoDataFatProc, c.dataFatProc);
    m_carregando = false;
}

Contrato PainelDadosContrato::valores(const Contrato& base) const
{
    Contrato c = base;
    c.numero = edtNumero->text().trimmed();
    c.tipoCli = cbTipoCli->currentText();
    c.cliente = edtCliente->text().trimmed();
    c.tipo = cbTipo->currentText();
    c.status = cbStatus->currentIndex();
    c.dtInicio = edtDtInicio->date();
    c.dtFim = edtDtFim->date();
    c.dtAssinatura = edtDtAssinatura->date();
    c.vigPrazo = spVigPrazo->value();
    c.vigTipo = cbVigTipo->currentIndex();
    c.renTipo = cbRenTipo->currentIndex();
    c.renPrazo = spRenPrazo->value();
    c.contato = edtContato->text();
    c.reajPrazo = spReajPrazo->value();
    c.reajTipo = cbReajTipo->currentIndex();
    c.reajIndice = edtReajIndice->text().trimmed();
    c.moeda = cbMoeda->currentText();
    c.responsavel = cbResponsavel->currentData().toString();
    c.captacao = cbCaptacao->currentData().toString();
    c.solicitante = edtSolicitante->text().trimmed();
    c.setor = edtSetor->text().trimmed();
    c.naoAgrupaSetorFatFaixa = chkNaoAgrupaSetor->isChecked();
    c.prConta = edtPRConta->text().trimmed();
    c.master = chkMaster->isChecked();
    c.unidade = cbUnidade->currentData().toString();
    c.dtIniAditivo = edtDtIniAditivo->date();
    c.dtFimAditivo = edtDtFimAditivo->date();
    c.numLimitePastas = spNumLimitePastas->value();
    c.emailAlerta1 = edtEmailAlerta1->text().trimmed();
    c.emailAlerta2 = edtEmailAlerta2->text().trimmed();
    c.descricao = memDescricao->toPlainText();
    c.tarefaLivre = cbTarefaLivre->isChecked();
    // A stored code the selector does not list (a limit kind kept by the
    // franchise periods) stays as it is.
    if (cbFichat->currentIndex() >= 0) c.fichat = cbFichat->currentIndex();
    if (cbLimiteFt->currentIndex() >= 0) c.limiteFt = cbLimiteFt->currentIndex();
    c.horasCap = cbHorasCap->currentIndex() == 1 && capPermitido(c.limiteFt) ? 1 : 0;
    c.franquiaTetoFT = chkFranquiaTetoFT->isChecked() && verificaTetoPermitido(c.limiteFt);
    m_geral.le(c.usaDataFatGeral, c.tipoDataFatGeral, c.dataFatGeral);
    m_ft.le(c.usaDataFatFT, c.tipoDataFatFT, c.dataFatFT);
    m_fixo.le(c.usaDataFatFixo, c.tipoDataFatFixo, c.dataFatFixo);
    m_proc.le(c.usaDataFatProc, c.tipoDataFatProc, c.dataFatProc);
    return c;
}

void PainelDadosContrato::defineEstado(bool editando, bool numeroEditavel)
{
    m_editando = editando;
    m_inserindo = numeroEditavel;
    edtNumero->setReadOnly(!numeroEditavel);
}

void PainelDadosContrato::mostraClienteExt(const QString& nome) { lblClienteExt->setText(nome); }

QString PainelDadosContrato::comCopia() const { return cbComCopia->currentData().toString(); }

void PainelDadosContrato::limpaComCopia() { cbComCopia->setCurrentIndex(0); }

void PainelDadosContrato::focaCampo(const QString& coluna)
{
    const QHash<QString, QWidget*> editores{
        {s("Numero"), edtNumero},   {s("Cliente"), edtCliente},       {s("Moeda"), cbMoeda},
        {s("Unidade"), cbUnidade},  {s("PRConta"), edtPRConta},       {s("Dt_Inicio"), edtDtInicio},
        {s("Master"), chkMaster},   {s("Dt_Assinatura"), edtDtAssinatura}, {s("Dt_Ini_Aditivo"), edtDtIniAditivo}};
    if (QWidget* w = editores.value(coluna)) w->setFocus();
}

void PainelDadosContrato::renomeiaParte(bool outraParte)
{
    if (!outraParte) return;
    chkMaster->setText(s("É o contrato Master para esta Outra Parte"));
    findChild<QLabel*>(s("lblCliente"))->setText(s("Outra Parte (CPF/CNPJ)"));
    findChild<QLabel*>(s("lblConta"))->setText(s("Conta Outra Parte"));
    findChild<QLabel*>(s("lblTipoCli"))->hide();
    cbTipoCli->hide();
}


void PainelDadosContrato::mostraDesconsideraAgrupamento(bool on) { chkNaoAgrupaSetor->setVisible(on); }

QList<ui_common::ControleObrigatorio> PainelDadosContrato::controlesObrigatorios() const
{
    // Each editor under the caption of its row.
    QList<ui_common::ControleObrigatorio> l;
    for (QWidget* w : m_editores) {
        QString legenda = w->objectName();
        for (auto* f : findChildren<QFormLayout*>()) {
            QWidget* linha = w->parentWidget() && w->parentWidget() != this && f->indexOf(w->parentWidget()) >= 0
                                 ? w->parentWidget()
                                 : w;
            if (QWidget* r = f->labelForField(linha))
                if (auto* rotulo = qobject_cast<QLabel*>(r)) legenda = rotulo->text();
        }
        if (auto* ch = qobject_cast<QCheckBox*>(w)) legenda = ch->text();
        // Without a caption of its own: the title of its box.
        for (QWidget* p = w->parentWidget(); legenda == w->objectName() && p && p != this; p = p->parentWidget())
            if (auto* caixa = qobject_cast<QGroupBox*>(p)) legenda = caixa->title();
        l << ui_common::ControleObrigatorio{w, legenda};
    }
    return l;
}

void PainelDadosContrato::setUnidadeHabilitada(bool on)
{
    cbUnidade->setEnabled(on);
    findChild<QToolButton*>(s("SpeedButtonUnidade"))->setEnabled(on);
}

} // namespace lavrix::contracts
