#include "folders/tabs/abacomplemento.h"

#include "folders/histories/telahistoricopasta.h"
#include "folders/rules/diferencaspasta.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/services/regrasperfil.h"
#include "folders/objects/padroespasta.h"
#include "folders/parties/regraspastas.h"
#include "folders/screen/botoespainelaba.h"
#include "folders/record/contextopasta.h"
#include "folders/record/fnumero_pasta.h"
#include "folders/record/tpastas.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/acesso.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/telas.h"
#include "platform/text/texthelpers.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;
using ::lavrix::text::texto;

const char* const kAba = "Complemento";

QWidget* vazio(QWidget* pai, const char* nome)
{
    auto* w = new QWidget(pai);
    w->setObjectName(QString::fromLatin1(nome));
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    return w;
}

QLabel* textoDaPasta(QWidget* pai, const char* nome, Tpastas* p, const char* campo)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(90);
    db::bindLabel(l, p, QString::fromLatin1(campo));
    return l;
}

} // namespace

AbaComplemento::AbaComplemento(ContextoPasta& tela, QObject* parent)
    : QObject(parent), m_tela(tela), m_pastas(tela.pastas()), m_perfil(core::datamGer().instalacao())
{
    m_pagina = tela.paginaAba(s(kAba));
    if (!m_pagina) return;
    auto* v = qobject_cast<QVBoxLayout*>(m_pagina->layout());
    if (!v) v = new QVBoxLayout(m_pagina);
    m_abas = new QTabWidget(m_pagina);
    m_abas->setObjectName(s("pgcComplemento"));
    m_abas->setTabPosition(QTabWidget::West);
    auto* rolagem = new QScrollArea(m_abas);
    rolagem->setObjectName(s("tsDadosComplemento"));
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(montaDados(rolagem));
    m_abas->addTab(rolagem, s("Dados"));
    m_abas->addTab(montaEspecificos(m_abas), s("Específicos"));
    m_abas->addTab(montaDrunel(m_abas), s("Drunel"));
    // Which profiles see "Específicos" and "Drunel": the screen's customer layout.
    v->addWidget(m_abas);
    restringeListas();

    connect(&m_pastas, &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        if (!f || f->name().compare(QLatin1String("Dt_Cad"), Qt::CaseInsensitive) == 0) atualizaCalendario();
        if (!f || f->name().compare(QLatin1String("polo"), Qt::CaseInsensitive) == 0) mostraPolo();
    });
    connect(&m_pastas, &db::RecordSet::currentChanged, this, [this](int) {
        mostraPolo();
        atualizaCalendario();
    });
    connect(&m_pastas, &db::RecordSet::rowsReset, this, [this] { mostraPolo(); });
    connect(&m_pastas, &db::RecordSet::stateChanged, this, [this](db::DataSetState) { mostraPolo(); });
    tela.registraRamoAba(s(kAba), [this](const QString&) {
        carrega();
        return true;
    });
}

db::RecordSet* AbaComplemento::fonte(const char* nome, const QString& sql)
{
    auto* rs = new db::RecordSet(m_pastas.database(), sql, this);
    rs->setObjectName(QString::fromLatin1(nome));
    rs->setReadOnly(true);
    rs->open();
    m_fontes.insert(QString::fromLatin1(nome), rs);
    return rs;
}

ui_common::ListaRestrita* AbaComplemento::lista(QWidget* pai, const char* nome, const char* campo, db::RecordSet* f,
                                                const char* chave, const char* mostra)
{
    auto* c = new ui_common::ListaRestrita(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setMinimumWidth(160);
    db::bindLookupCombo(c, &m_pastas, QString::fromLatin1(campo), f, QString::fromLatin1(chave),
                        QString::fromLatin1(mostra));
    m_listas.insert(QString::fromLatin1(nome), c);
    // The drop-down as wide as its longest row.
    ui_common::AjustaLarguraLookup(c);
    connect(f, &db::RecordSet::rowsReset, c, [c] { ui_common::AjustaLarguraLookup(c); });
    return c;
}

QWidget* AbaComplemento::montaDados(QWidget* pai)
{
    auto* pagina = new QWidget(pai);
    pagina->setObjectName(s("pnlDadosComplemento"));
    auto* g = new QGridLayout(pagina);
    Tpastas* p = &m_pastas;
    int linha = 0;
    const auto rotulo = [&](const char* t, int col) {
        auto* l = new QLabel(s(t), pagina);
        g->addWidget(l, linha, col);
        return l;
    };
    const auto edit = [&](const char* nome, const char* campo, int tamanho) {
        auto* e = new QLineEdit(pagina);
        e->setObjectName(QString::fromLatin1(nome));
        e->setMaxLength(tamanho);
        db::bindEdit(e, p, QString::fromLatin1(campo));
        return e;
    };
    const auto caixa = [&](const char* nome, const char* legenda, const char* campo) {
        auto* c = new QCheckBox(s(legenda), pagina);
        c->setObjectName(QString::fromLatin1(nome));
        db::bindCheckBox(c, p, QString::fromLatin1(campo), 1, 0);
        return c;
    };
    const auto combo = [&](const char* nome, const char* campo, const QStringList& itens) {
        auto* c = new QComboBox(pagina);
        c->setObjectName(QString::fromLatin1(nome));
        c->addItems(itens);
        db::bindComboBox(c, p, QString::fromLatin1(campo));
        return c;
    };
    const auto limpar = [&](const char* nome, QStringList colunas, const char* dica = "Limpar") {
        QPushButton* b = BotaoPequeno(nome, pagina, dica);
        ui::conecta(b, &QPushButton::clicked, this, [this, colunas] { limpa(colunas); });
        return b;
    };
    const auto data = [&](const char* nome, const char* campo) {
        auto* d = new QDateTimeEdit(pagina);
        d->setObjectName(QString::fromLatin1(nome));
        d->setDisplayFormat(s("dd/MM/yyyy"));
        db::bindDateEdit(d, p, QString::fromLatin1(campo));
        return d;
    };

    // Left column: sector, marks, identifier number, volumes, file status, dates, unit, status, place.
    rotulo("Setor", 0);
    edtSetor = edit("edtSetorComplemento", "Setor", 10);
    auto* btnSetor = BotaoPequeno("btnSetorComplemento", pagina, "Escolher o setor", "...");
    auto* descricaoSetor = textoDaPasta(pagina, "lblSetorComplemento", p, "Setor_ext");
    auto* setor = new QHBoxLayout;
    setor->addWidget(edtSetor);
    setor->addWidget(btnSetor);
    setor->addWidget(descricaoSetor, 1);
    g->addLayout(setor, linha, 1);
    ++linha;
    auto* marcas = new QHBoxLayout;
    chkConfidencial = caixa("chkConfidencialComplemento", "CONFIDENCIAL", "pasta_confidencial");
    chkConfidencial->setVisible(false);
    marcas->addWidget(chkConfidencial);
    marcas->addWidget(caixa("chkEmprestadaComplemento", "Emprestada", "emprestada"));
    marcas->addWidget(caixa("chkPrcEstrategico", "Processo Estratégico", "PrcEstrategico"));
    marcas->addStretch(1);
    g->addLayout(marcas, linha, 1);
    ++linha;
    rotulo("Número da demanda", 0);
    edtRefCliente = edit("edtRefClienteComplemento", "RefCliente", 35);
    edtRefCliente->setToolTip(s("Identificador do Cliente (126)"));
    edtRefCliente->setEnabled(false);
    auto* btnNumerar = new QPushButton(s("<-- Numerar"), pagina);
    btnNumerar->setObjectName(s("btnNumeraRefComplemento"));
    CampoComBotoes(g, edtRefCliente, {btnNumerar}, linha, 1);
    ++linha;
    rotulo("Quantidade de volume(s) da pasta", 0);
    g->addWidget(edit("edtVolumePasta", "VolumePasta", 20), linha, 1);
    ++linha;
    rotulo("Status arquivo", 0);
    g->addWidget(combo("cbStatusArquivo", "Status_Arquivo",
                       {QString(), s("Retirada"), s("Devolução"), s("Inclusão"), s("Renumeração")}),
                 linha, 1);
    ++linha;
    rotulo("Data ent.", 0);
    auto* dtCad = data("dtCadComplemento", "Dt_Cad");
    auto* btnCalendario = BotaoPequeno("btnCalendarioDtCad", pagina, "Escolher a data de entrada", "...");
    CampoComBotoes(g, dtCad, {btnCalendario}, linha, 1);
    ++linha;
    rotulo("Data fech.", 0);
    CampoComBotoes(g, data("dtSaidaComplemento", "Dt_Saida"),
                   {limpar("btnLimpaDtSaida", {s("Dt_Saida")}, "Limpa a data de fechamento")}, linha, 1);
    ++linha;
    rotulo("Unidade", 0);
    cbUnidade = lista(pagina, "cbUnidadeComplemento", "Unidade",
                      fonte("qryUnidadeComplemento",
                            s("SELECT Codigo, Descricao, inativo FROM Rirod_Unidade WHERE Codigo NOT LIKE '%.' "
                              "ORDER BY Descricao")),
                      "Codigo", "Descricao");
    QPushButton* btnLimpaUnidade = BotaoPequeno("btnLimpaUnidadeComplemento", pagina);
    ui::conecta(btnLimpaUnidade, &QPushButton::clicked, this, [this] { limpaUnidade(); });
    CampoComBotoes(g, cbUnidade, {btnLimpaUnidade}, linha, 1);
    ++linha;
    rotulo("Status", 0);
    cbStatus = combo("cbStatusComplemento", "Status", statusPasta());
    g->addWidget(cbStatus, linha, 1);
    ++linha;
    rotulo("Local no arquivo", 0);
    g->addWidget(edit("edtLocalComplemento", "Local", 35), linha, 1);
    ++linha;
    m_valores = vazio(pagina, "pnlValoresComplemento");
    g->addWidget(m_valores, linha, 0, 1, 2);
    ++linha;
    rotulo("Estratégia", 0);
    auto* estrategia = new QPlainTextEdit(pagina);
    estrategia->setObjectName(s("memEstrategia"));
    estrategia->setMaximumHeight(60);
    db::bindMemo(estrategia, p, s("Estrategia"));
    g->addWidget(estrategia, linha, 1);
    ++linha;
    m_contaContrato = vazio(pagina, "pnlContaContrato");
    g->addWidget(m_contaContrato, linha, 0, 1, 2);
    ++linha;
    const int fimEsquerda = linha;

    // Right column: the client's plant and status, classification lists, pole and notes.
    linha = 0;
    const auto listaComLimpa = [&](const char* legenda, const char* nome, const char* campo, db::RecordSet* f,
                                   const char* chave, const char* mostra, const char* botao, QStringList colunas) {
        rotulo(legenda, 2);
        ui_common::ListaRestrita* c = lista(pagina, nome, campo, f, chave, mostra);
        CampoComBotoes(g, c, {limpar(botao, colunas)}, linha, 3);
        ++linha;
        return c;
    };
    listaComLimpa("Unidade / planta do cliente", "cbPlanta", "Planta",
                  fonte("qryPlantas", s("SELECT Cliente, Descricao FROM Rirod_Plantas ORDER BY Descricao")),
                  "Descricao", "Descricao", "btnLimpaPlanta", {s("Planta")});
    listaComLimpa("Status do cliente", "cbTipoDemanda", "TipoDemanda",
                  fonte("qryTipoDemanda", s("SELECT Codigo, oposto FROM Rirod_TipoDema ORDER BY Codigo")), "Codigo",
                  "Codigo", "btnLimpaTipoDemanda", {s("TipoDemanda")});
    cbTipoP = listaComLimpa("Tipo do projeto / processo", "cbTipoP", "TipoP",
                            fonte("qryTipoPComplemento",
                                  s("SELECT Codigo, Descricao, RestringePasta, Id_TipoProcesso FROM Rirod_TipoP "
                                    "WHERE Codigo NOT LIKE '%.' ORDER BY Descricao")),
                            "Codigo", "Descricao", "btnLimpaTipoP", {s("TipoP")});
    rotulo("Pólo", 2);
    rgPolo = new QGroupBox(pagina);
    rgPolo->setObjectName(s("rgPolo"));
    auto* polos = new QHBoxLayout(rgPolo);
    polos->setContentsMargins(4, 0, 4, 0);
    m_polo = new QButtonGroup(this);
    int valor = 0;
    for (const char* legenda : {"Autor", "Réu", "Parte Interessada", "Autor/Réu"}) {
        auto* r = new QRadioButton(s(legenda), rgPolo);
        r->setObjectName(s("rbPolo") + QString::number(valor));
        m_polo->addButton(r, valor++);
        polos->addWidget(r);
        ui::conecta(r, &QRadioButton::clicked, this, [this, r](bool) {
            const int escolhido = m_polo->id(r);
            if (texto(m_pastas.value(s("polo"))) != QString::number(escolhido)) {
                if (!editaPasta()) {
                    mostraPolo();
                    return;
                }
                m_pastas.setValue(s("polo"), escolhido);
            }
        });
    }
    g->addWidget(rgPolo, linha, 3);
    ++linha;
    rotulo("Informações Complementares", 2);
    auto* informacoes = new QPlainTextEdit(pagina);
    informacoes->setObjectName(s("memInfComplementares"));
    informacoes->setMaximumHeight(60);
    db::bindMemo(informacoes, p, s("InfComplementares"));
    g->addWidget(informacoes, linha, 3);
    ++linha;
    rotulo("Fase do projeto / processo", 2);
    auto* fase = lista(pagina, "cbFaseP", "FaseP",
                       fonte("qryFasePComplemento", s("SELECT Codigo, Descricao FROM Rirod_FaseP "
                                                      "WHERE Codigo NOT LIKE '%.' ORDER BY Descricao")),
                       "Codigo", "Descricao");
    auto* btnHistFases = new QPushButton(s("Histórico de alterações das fases"), pagina);
    btnHistFases->setObjectName(s("btnHistoricoFases"));
    CampoComBotoes(g, fase, {limpar("btnLimpaFaseP", {s("FaseP")})}, linha, 3);
    ++linha;
    auto* historicoFases = new QHBoxLayout;
    historicoFases->addStretch(1);
    historicoFases->addWidget(btnHistFases);
    g->addLayout(historicoFases, linha, 3);
    ++linha;
    rotulo("Última atualização", 2);
    auto* atualizacao = new QHBoxLayout;
    atualizacao->addWidget(textoDaPasta(pagina, "lblDataPrazo", p, "DataPrazo"));
    atualizacao->addWidget(new QLabel(s("Responsável"), pagina));
    atualizacao->addWidget(textoDaPasta(pagina, "lblCadPor", p, "Cad_Por"));
    atualizacao->addStretch(1);
    g->addLayout(atualizacao, linha, 3);
    ++linha;
    cbRito = listaComLimpa("Rito", "cbRito", "Rito",
                           fonte("qryRitoComplemento",
                                 s("SELECT Codigo, COALESCE(Inativo, 0) AS Inativo FROM Rirod_Rito ORDER BY Codigo")),
                           "Codigo", "Codigo", "btnLimpaRitoComplemento", {s("Rito")});
    listaComLimpa("Esferas", "cbEsfera", "esfera",
                  fonte("qryEsferaComplemento",
                        s("SELECT Descricao, COALESCE(Inativo, 0) AS Inativo FROM Rirod_Esfera ORDER BY Descricao")),
                  "Descricao", "Descricao", "btnLimpaEsferaComplemento", {s("esfera")});
    rotulo("Ativo/Passivo", 2);
    cbAtivoPassivo = combo("cbAtivoPassivo", "ativopassivo", {QString(), s("Ativo"), s("Passivo")});
    g->addWidget(cbAtivoPassivo, linha, 3);
    ++linha;
    cbTipoCaso = listaComLimpa("Tipo de espécie de caso", "cbTipoCaso", "TipoCaso",
                               fonte("qryTipoCaso", s("SELECT Codigo, Descricao FROM Rirod_TipoP "
                                                      "WHERE Codigo LIKE '%.' ORDER BY Descricao")),
                               "Codigo", "Descricao", "btnLimpaTipoCaso", {s("TipoCaso"), s("TipoP")});
    listaComLimpa("Nível de Prioridade do Processo", "cbPrioridade", "Id_PrioridadeProc",
                  fonte("qryPrioridadeComplemento", s("SELECT Id, Descricao FROM Rirod_PrioridadeProc ORDER BY Descricao")),
                  "Id", "Descricao", "btnLimpaPrioridadeComplemento", {s("Id_PrioridadeProc")});
    listaComLimpa("Hierarquia", "cbHierarquia", "Id_Hierarquia",
                  fonte("qryHierarquiaComplemento", s("SELECT Id, Descricao FROM Rirod_Hierarquia ORDER BY Descricao")),
                  "Id", "Descricao", "btnLimpaHierarquiaComplemento", {s("Id_Hierarquia")});
    listaComLimpa("Classificação de Processo", "cbClassificacao", "P_ID_CLP_ID",
                  fonte("qryClassificacaoComplemento",
                        s("SELECT CLP_ID, DESCRICAO, COALESCE(INATIVO, 0) AS INATIVO FROM Rirod_Classificacao_Pasta "
                          "ORDER BY DESCRICAO")),
                  "CLP_ID", "DESCRICAO", "btnLimpaClassificacaoComplemento", {s("P_ID_CLP_ID")});
    auto* litis = new QHBoxLayout;
    auto* btnLitis = new QPushButton(s("LitisConsorte"), pagina);
    btnLitis->setObjectName(s("SpeedButton12"));
    btnLitis->setToolTip(s("Clientes parte do LitisConsorte(s)"));
    auto* btnNaoCliente = new QPushButton(s("Não-Cliente"), pagina);
    btnNaoCliente->setObjectName(s("btnNaoClienteComplemento"));
    btnNaoCliente->setToolTip(s("Litisconsórcio - NÃO-CLIENTES"));
    litis->addWidget(btnLitis);
    litis->addWidget(btnNaoCliente);
    litis->addStretch(1);
    g->addLayout(litis, linha, 2, 1, 2);
    ++linha;

    const int fim = std::max(linha, fimEsquerda);
    g->addWidget(montaWorkflow(pagina), fim, 0, 1, 4);
    g->setRowStretch(fim + 1, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    // The entry-date calendar opens under its button.
    popupCalendario = new QWidget(pagina, Qt::Popup);
    popupCalendario->setObjectName(s("popupDtCad"));
    auto* pl = new QVBoxLayout(popupCalendario);
    pl->setContentsMargins(0, 0, 0, 0);
    calDtCad = new QCalendarWidget(popupCalendario);
    calDtCad->setObjectName(s("calDtCad"));
    pl->addWidget(calDtCad);

    ui::conecta(btnSetor, &QPushButton::clicked, this, [this] { btnSetorClick(); });
    ui::conecta(edtSetor, &QLineEdit::editingFinished, this, [this] { saiSetor(); });
    // The next identifier number is given only to a new folder.
    btnNumerar->setEnabled(false);
    connect(&m_pastas, &db::RecordSet::stateChanged, btnNumerar,
            [btnNumerar](db::DataSetState e) { btnNumerar->setEnabled(e == db::DataSetState::Insert); });
    ui::conecta(btnNumerar, &QPushButton::clicked, this, [this] {
        if (m_pastas.state() == db::DataSetState::Insert) NumeraReferenciaCliente(m_pastas);
    });
    ui::conecta(btnCalendario, &QPushButton::clicked, this, [this, btnCalendario] {
        atualizaCalendario();
        popupCalendario->move(btnCalendario->mapToGlobal(QPoint(0, btnCalendario->height())));
        popupCalendario->show();
    });
    ui::conecta(calDtCad, &QCalendarWidget::clicked, this, [this](QDate dia) {
        popupCalendario->hide();
        dataEntradaEscolhida(dia);
    });
    ui::conecta(cbStatus, &QComboBox::activated, this, [this](int i) { statusEscolhido(cbStatus->itemText(i)); });
    ui::conecta(btnHistFases, &QPushButton::clicked, this, [this] { btnHistoricoFasesClick(); });
    ui::conecta(btnLitis, &QPushButton::clicked, this, [this] {
        if (abreLitis) abreLitis(s("TForm_Litis"));
    });
    ui::conecta(btnNaoCliente, &QPushButton::clicked, this, [this] {
        if (abreLitis) abreLitis(s("TForm_Litis_NaoCliente"));
    });
    for (QWidget* w : {static_cast<QWidget*>(cbStatus), static_cast<QWidget*>(cbAtivoPassivo),
                       static_cast<QWidget*>(cbTipoP), static_cast<QWidget*>(cbTipoCaso)})
        w->installEventFilter(this);
    return pagina;
}

QWidget* AbaComplemento::montaWorkflow(QWidget* pai)
{
    auto* caixa = new QGroupBox(s("WorkFlow"), pai);
    caixa->setObjectName(s("gbWorkflowComplemento"));
    auto* g = new QGridLayout(caixa);
    Tpastas* p = &m_pastas;
    struct Campo {
        const char* rotulo;
        const char* nome;
        const char* campo;
    };
    // The record query's columns of the folder's current workflow step.
    const Campo campos[] = {
        {"Status Atual do WorkFlow", "lblWfStatus", "status_descricao"},
        {"Sub Status do WorkFlow", "lblWfSubStatus", "SubStatus_descricao"},
        {"Ação do WorkFlow", "lblWfAcao", "acao_descricao"},
        {"Usuário Entrada", "lblWfUsuario", "usuario_entrada_nome"},
        {"Dt. Entrada", "lblWfEntrada", "data_entrada"},
        {"Dt. Prevista", "lblWfPrevista", "data_limite"},
        {"Prazo", "lblWfPrazo", "prazo"},
        {"Tempo:", "lblWfTempo", "tempo_workflow"},
    };
    int i = 0;
    for (const Campo& c : campos) {
        const int linha = i / 4, coluna = (i % 4) * 2;
        g->addWidget(new QLabel(s(c.rotulo), caixa), linha, coluna);
        g->addWidget(textoDaPasta(caixa, c.nome, p, c.campo), linha, coluna + 1);
        ++i;
    }
    auto* historico = new QPushButton(s("Ver Histórico WorkFlow..."), caixa);
    historico->setObjectName(s("btnHistoricoWorkflow"));
    g->addWidget(historico, 2, 6, 1, 2);
    ui::conecta(historico, &QPushButton::clicked, this, [this] { btnHistoricoWorkflowClick(); });
    return caixa;
}

QWidget* AbaComplemento::montaEspecificos(QWidget* pai)
{
    auto* pagina = new QWidget(pai);
    pagina->setObjectName(s("tsEspecificos"));
    auto* v = new QVBoxLayout(pagina);
    for (const auto& [rotulo, nome, campo] :
         {std::tuple{"Síntese do Processo", "memSinteseProcesso", "sintese_processo"},
          std::tuple{"Objeto (Descritivo)", "memObjetoDesc", "objeto_desc"}}) {
        v->addWidget(new QLabel(s(rotulo), pagina));
        auto* m = new QPlainTextEdit(pagina);
        m->setObjectName(QString::fromLatin1(nome));
        db::bindMemo(m, &m_pastas, QString::fromLatin1(campo));
        v->addWidget(m, 1);
    }
    return pagina;
}

QWidget* AbaComplemento::montaDrunel(QWidget* pai)
{
    auto* pagina = new QWidget(pai);
    pagina->setObjectName(s("tsDrunel"));
    auto* g = new QGridLayout(pagina);
    int linha = 0;
    for (const auto& [rotulo, nome, campo, tamanho] :
         {std::tuple{"Sinistro:", "edtSinistro", "sinistro", 100}, std::tuple{"Estipulante:", "edtEstipulante", "estipulante", 250}}) {
        g->addWidget(new QLabel(s(rotulo), pagina), linha, 0);
        auto* e = new QLineEdit(pagina);
        e->setObjectName(QString::fromLatin1(nome));
        e->setMaxLength(tamanho);
        db::bindEdit(e, &m_pastas, QString::fromLatin1(campo));
        g->addWidget(e, linha++, 1);
    }
    m_riscos = vazio(pagina, "pnlRiscosDrunel");
    g->addWidget(m_riscos, linha++, 0, 1, 2);
    // Shown and bound only where the installation keeps the insurer's data:
    // policy, branch, product and the two loss probabilities.
    const bool seguradora = TemDiferenca(m_perfil, DiferencaPasta::ComplementoDadosSeguradora);
    for (const auto& [rotulo, nome, campo] :
         {std::tuple{"Apólice:", "edtApolice", "Config1"}, std::tuple{"Ramo:", "edtRamo", "Config2"},
          std::tuple{"Produto:", "edtProduto", "Config3"},
          std::tuple{"Probabilidade de Perda:", "edtProbabilidade1", "tributo"},
          std::tuple{"Probabilidade de Perda:", "edtProbabilidade2", "Documento"}}) {
        auto* l = new QLabel(s(rotulo), pagina);
        auto* e = new QLineEdit(pagina);
        e->setObjectName(QString::fromLatin1(nome));
        l->setVisible(seguradora);
        e->setVisible(seguradora);
        if (seguradora) db::bindEdit(e, &m_pastas, QString::fromLatin1(campo));
        g->addWidget(l, linha, 0);
        g->addWidget(e, linha++, 1);
    }
    g->setRowStretch(linha, 1);
    g->setColumnStretch(1, 1);
    return pagina;
}

} // namespace lavrix::folders
