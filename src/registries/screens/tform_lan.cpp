/*
 * Maintains the entry types of Rirod_Tipolan and, on a tab of its own, the accounting map lines of
 * Rirod_MapaContabil that belong to the current type. The constructor wires both record sets:
 * their hooks fill defaults, check a row and abort the post, while signals refresh labels, buttons
 * and visibility. The two sets take turns at being edited: the map tab is hidden while a type is
 * pending, and a pending map line locks the type's buttons. The map finds its type by code, so a
 * type has to be saved before lines are added to it.
 */
#include "registries/screens/tform_lan.h"

#include "core/datamodule/atualizacaoarquivos.h"
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/safesave.h"
#include "core/routines/texto.h"
#include "core/routines/trocacodigo.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rules/consistegrupo.h"
#include "registries/rules/usoscodigo.h"
#include "ui_common/grids/codetreemodel.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace {

// A function-local static gives one hook shared by all windows of this type, built on first use,
// so it can be set before a window exists. The reference lets the setter and afterPost work on the
// same object.
std::function<void()>& aposGravar()
{
    static std::function<void()> h;
    return h;
}

// Each item carries its stored value as item data beside the shown text; cbTipo, for instance,
// shows "Débito" for "P".
QComboBox* combo(QWidget* parent, const QString& nome, const QList<std::pair<QString, QVariant>>& itens)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(nome);
    for (const auto& [texto, valor] : itens) c->addItem(texto, valor);
    return c;
}


} // namespace

// Replaces the earlier hook; passing an empty function switches it off, since afterPost tests it
// before the call.
void TForm_lan::setAposGravarTipolan(std::function<void()> hook) { aposGravar() = std::move(hook); }

// Builds in dependency order: the fields and hooks of qry, the controls bound to it, the map with
// its own controls, then the signals. The state methods run at the end because they touch controls
// from both tabs.
TForm_lan::TForm_lan(QWidget* parent)
    : CodeRegistryScreen(QStringLiteral("Form_lan"), QStringLiteral("Rirod_Tipolan"), {QStringLiteral("Codigo")}, parent)
{
    setWindowTitle(QStringLiteral("Tipos de Lançamentos"));
    pgcPrincipal->setTabText(1, QStringLiteral("Dados"));
    // The search sits on the data tab ("Procura por :").
    pgcPrincipal->setTabText(0, QStringLiteral("Procura por :"));
    cbStatus->hide();
    findChild<QLabel*>(QStringLiteral("lblStatus"))->hide();
    btnProcurar->setText(QStringLiteral("&Procura"));

    qry->addField(QStringLiteral("Codigo"), db::ColumnType::Text, 20).setDisplayLabel(QStringLiteral("Código"));
    qry->addField(QStringLiteral("Descricao"), db::ColumnType::Text, 50).setDisplayLabel(QStringLiteral("Descrição"));
    // The text depends on the code as well as on Tipo, so it is calculated from both, and the raw
    // letter is hidden further down.
    qry->addCalculatedField(QStringLiteral("TipoTexto"), db::ColumnType::Text, [](const db::RecordView& r) {
        return QVariant(TextoTipoLancamento(r.value(QStringLiteral("Codigo")).toString(), r.value(QStringLiteral("Tipo")).toString()));
    }).setDisplayLabel(QStringLiteral("Tipo"));
    qry->addField(QStringLiteral("Custo"), db::ColumnType::Text, 1);
    qry->addField(QStringLiteral("tl_codcontabil"), db::ColumnType::Text, 30).setDisplayLabel(QStringLiteral("Cód.Contábil"));
    qry->addField(QStringLiteral("Grupo_Relatorio"), db::ColumnType::Text, 40).setDisplayLabel(QStringLiteral("Grupo Relatório"));
    // Hidden from the grids; imprime() uses it so that the printed descriptions are indented by
    // the level of their code.
    qry->addCalculatedField(QStringLiteral("DescricaoNivel"), db::ColumnType::Text, [](const db::RecordView& r) {
        return QVariant(core::IndentaPorNivel(r.value(QStringLiteral("Codigo")).toString(), r.value(QStringLiteral("Descricao")).toString()));
    }).setVisible(false);
    qry->addField(QStringLiteral("Tipo"), db::ColumnType::Text, 1).setVisible(false);
    qry->addField(QStringLiteral("Ativo"), db::ColumnType::Integer).setVisible(false);
    qry->addField(QStringLiteral("Imposto"), db::ColumnType::Integer).setVisible(false);
    qry->addField(QStringLiteral("Recorrencia"), db::ColumnType::Integer).setVisible(false);
    qry->addField(QStringLiteral("Imovel"), db::ColumnType::Integer).setVisible(false);
    qry->addField(QStringLiteral("Perc_Encargos"), db::ColumnType::Real).setVisible(false).setDisplayFormat(QStringLiteral("###,##0.00"));
    // A new type starts active, as "Débito" (P) and "Variável" (V), so these fields hold a value
    // even if the user never touches the combos.
    qry->onNewRecord = [](db::RecordSet& r) {
        r.setValue(QStringLiteral("Ativo"), 1);
        r.setValue(QStringLiteral("Tipo"), QStringLiteral("P"));
        r.setValue(QStringLiteral("Custo"), QStringLiteral("V"));
    };
    // Keeps the code and type as they stood before the edit. beforePost needs them to notice a
    // changed code, because by then the row already holds the new one.
    qry->beforeEdit = [this](db::RecordSet& r) {
        codigoInicial = r.value(QStringLiteral("Codigo")).toString();
        m_inicio = {true, codigoInicial, r.value(QStringLiteral("Tipo")).toString()};
    };
    // Clearing m_inicio leaves existente false, so beforePost makes no code change for a new row.
    qry->beforeInsert = [this](db::RecordSet&) {
        codigoInicial.clear();
        m_inicio = {};
    };
    // The check comes first, so a refused record never reaches the stored procedure. Editing 1.01
    // into 1.02 then calls the procedure with both codes before the row is posted; an unchanged
    // code or a new row skips it. Abort stops the post in either case of refusal.
    qry->beforePost = [this](db::RecordSet& r) {
        if (!ConsisteGravacaoTipolan(r, m_inicio)) throw ui::Abort();
        const QString codigo = r.value(QStringLiteral("Codigo")).toString();
        if (m_inicio.existente && codigo != m_inicio.codigo &&
            !core::TrocaCodigo(QStringLiteral("SP_Rirod_troca_Codigo_lanc"), m_inicio.codigo, codigo, false))
            throw ui::Abort();
    };
    // The row just written becomes the new starting point: after an insert it counts as existing,
    // under the code it was saved with. The shared hook runs last, once m_inicio is up to date.
    qry->afterPost = [this](db::RecordSet& r) {
        m_inicio = {true, r.value(QStringLiteral("Codigo")).toString(), r.value(QStringLiteral("Tipo")).toString()};
        if (aposGravar()) aposGravar()();
    };

    // Record fields.
    edtCodigo = campoTexto(QStringLiteral("edtCodigo"), QStringLiteral("Código"), QStringLiteral("Codigo"), 0);
    lblGrupo = new QLabel(tsDados);
    lblGrupo->setObjectName(QStringLiteral("lblGrupo"));
    dados->addWidget(lblGrupo, 0, 2, 1, 2);
    edtDescricao = campoTexto(QStringLiteral("edtDescricao"), QStringLiteral("Descrição"), QStringLiteral("Descricao"), 1, 0, 3);
    edtCodContabil = campoTexto(QStringLiteral("edtCodContabil"), QStringLiteral("Código contábil"),
                                QStringLiteral("tl_codcontabil"), 2);
    chkAtivo = new QCheckBox(QStringLiteral("Ativo"), tsDados);
    chkAtivo->setObjectName(QStringLiteral("chkAtivo"));
    db::bindCheckBox(chkAtivo, qry, QStringLiteral("Ativo"), 1, 0);
    dados->addWidget(chkAtivo, 2, 2);
    chkImposto = new QCheckBox(QStringLiteral("Imposto"), tsDados);
    chkImposto->setObjectName(QStringLiteral("chkImposto"));
    db::bindCheckBox(chkImposto, qry, QStringLiteral("Imposto"), 1, 0);
    dados->addWidget(chkImposto, 2, 3);
    auto* lblTipo = new QLabel(QStringLiteral("Tipo Lançamento"), tsDados);
    lblTipo->setObjectName(QStringLiteral("lblTipo"));
    dados->addWidget(lblTipo, 3, 0);
    cbTipo = combo(tsDados, QStringLiteral("cbTipo"), {{QStringLiteral("Débito"), QStringLiteral("P")},
                                                        {QStringLiteral("Crédito"), QStringLiteral("R")}});
    db::bindComboBox(cbTipo, qry, QStringLiteral("Tipo"));
    dados->addWidget(cbTipo, 3, 1);
    auto* lblCusto = new QLabel(QStringLiteral("Tipo de Custo"), tsDados);
    lblCusto->setObjectName(QStringLiteral("lblCusto"));
    dados->addWidget(lblCusto, 3, 2);
    cbCusto = combo(tsDados, QStringLiteral("cbCusto"), {{QStringLiteral("Fixo"), QStringLiteral("F")},
                                                          {QStringLiteral("Variável"), QStringLiteral("V")}});
    db::bindComboBox(cbCusto, qry, QStringLiteral("Custo"));
    dados->addWidget(cbCusto, 3, 3);
    edtGrupoRelatorio = campoTexto(QStringLiteral("edtGrupoRelatorio"), QStringLiteral("Grupo Relatório"),
                                   QStringLiteral("Grupo_Relatorio"), 4, 0, 3);
    auto* lblRec = new QLabel(QStringLiteral("Recorrência "), tsDados);
    lblRec->setObjectName(QStringLiteral("lblRecorrencia"));
    dados->addWidget(lblRec, 5, 0);
    // The stored number is the interval in months: 1 for monthly, 3 for quarterly, 6 for
    // half-yearly and 12 for yearly, with 0 for no recurrence.
    cbRecorrencia = combo(tsDados, QStringLiteral("cbRecorrencia"),
                          {{QStringLiteral("Não há"), 0}, {QStringLiteral("Mensal"), 1}, {QStringLiteral("Trimestral "), 3},
                           {QStringLiteral("Semestral"), 6}, {QStringLiteral("Anual"), 12}});
    db::bindComboBox(cbRecorrencia, qry, QStringLiteral("Recorrencia"));
    dados->addWidget(cbRecorrencia, 5, 1);
    chkImovel = new QCheckBox(QStringLiteral("Despesa com imóvel"), tsDados);
    chkImovel->setObjectName(QStringLiteral("chkImovel"));
    db::bindCheckBox(chkImovel, qry, QStringLiteral("Imovel"), 1, 0);
    dados->addWidget(chkImovel, 5, 2);
    edtPercEncargos = campoTexto(QStringLiteral("edtPercEncargos"), QStringLiteral("% De Encargos"),
                                 QStringLiteral("Perc_Encargos"), 6);
    dados->setRowStretch(7, 1);
    dados->setColumnStretch(3, 1);

    // The accounting map.
    tsContabilizacao = new QWidget;
    tsContabilizacao->setObjectName(QStringLiteral("tsContabilizacao"));
    pgcPrincipal->addTab(tsContabilizacao, QStringLiteral("Contabilização"));
    // Stays closed here: :tipo gets its value in abreMapa(), which opens the set for the current
    // type. The window is its parent and so deletes it.
    qryMapa = new db::RecordSet(this);
    qryMapa->setObjectName(QStringLiteral("qryMapa"));
    qryMapa->setDatabase(core::database());
    qryMapa->setUpdateTable(QStringLiteral("Rirod_MapaContabil"), {QStringLiteral("Ident")});
    qryMapa->setSql(QStringLiteral("SELECT * FROM Rirod_MapaContabil WHERE Codigo_TipoLan = :tipo ORDER BY Cod_Lan, Ident"));
    qryMapa->addField(QStringLiteral("Ident"), db::ColumnType::Integer).setAutoIncrement().setVisible(false);
    qryMapa->addField(QStringLiteral("Codigo_TipoLan"), db::ColumnType::Text, 20).setVisible(false);
    qryMapa->addField(QStringLiteral("Cod_Lan"), db::ColumnType::Integer).setDisplayLabel(QStringLiteral("Cód. Lançto"));
    qryMapa->addField(QStringLiteral("Deb_Cred"), db::ColumnType::Text, 1).setDisplayLabel(QStringLiteral("D/C"));
    qryMapa->addField(QStringLiteral("Origem_Conta"), db::ColumnType::Integer).setVisible(false);
    qryMapa->addCalculatedField(QStringLiteral("OrigemContaTexto"), db::ColumnType::Text, [](const db::RecordView& r) {
        return QVariant(TextoOrigemConta(r.value(QStringLiteral("Origem_Conta"))));
    }).setDisplayLabel(QStringLiteral("Origem da Conta"));
    qryMapa->addField(QStringLiteral("Conta"), db::ColumnType::Text, 30);
    qryMapa->addField(QStringLiteral("Origem_Valor"), db::ColumnType::Integer).setVisible(false);
    qryMapa->addCalculatedField(QStringLiteral("OrigemValorTexto"), db::ColumnType::Text, [](const db::RecordView& r) {
        return QVariant(TextoOrigemValor(r.value(QStringLiteral("Origem_Valor"))));
    }).setDisplayLabel(QStringLiteral("Origem do Valor"));
    qryMapa->addField(QStringLiteral("HistP"), db::ColumnType::Text, 10).setDisplayLabel(QStringLiteral("Hist. Padrão"));
    qryMapa->addField(QStringLiteral("Complemento"), db::ColumnType::Text, 250);
    // Links a new line to the type that is current in qry at that moment.
    qryMapa->onNewRecord = [this](db::RecordSet& m) {
        m.setValue(QStringLiteral("Codigo_TipoLan"), qry->value(QStringLiteral("Codigo")));
    };
    // The link is written again at each post, so the line is saved under the type now current in
    // qry, and the check sees that same code. A refusal throws before anything is written.
    qryMapa->beforePost = [this](db::RecordSet& m) {
        const QString tipo = qry->value(QStringLiteral("Codigo")).toString();
        m.setValue(QStringLiteral("Codigo_TipoLan"), tipo);
        if (!ConsisteMapaContabil(m, tipo)) throw ui::Abort();
    };

    auto* lm = new QVBoxLayout(tsContabilizacao);
    auto* cabecalho = new QLabel(tsContabilizacao);
    cabecalho->setObjectName(QStringLiteral("lblTipoMapa"));
    lm->addWidget(cabecalho);
    auto* campos = new QGridLayout;
    auto rotulo = [&](const QString& t, int l, int c) { campos->addWidget(new QLabel(t, tsContabilizacao), l, c); };
    rotulo(QStringLiteral("Código do lançto contábil"), 0, 0);
    edtCodLan = new QLineEdit(tsContabilizacao);
    edtCodLan->setObjectName(QStringLiteral("edtCodLan"));
    db::bindEdit(edtCodLan, qryMapa, QStringLiteral("Cod_Lan"));
    campos->addWidget(edtCodLan, 0, 1);
    rotulo(QStringLiteral("Débito / Crédito"), 0, 2);
    cbDebCred = combo(tsContabilizacao, QStringLiteral("cbDebCred"),
                      {{QStringLiteral("Débito"), QStringLiteral("D")}, {QStringLiteral("Crédito"), QStringLiteral("C")}});
    // Starts with nothing selected, as addItem makes the first entry current and "Débito" would
    // look like a choice already made.
    cbDebCred->setCurrentIndex(-1);
    db::bindComboBox(cbDebCred, qryMapa, QStringLiteral("Deb_Cred"));
    campos->addWidget(cbDebCred, 0, 3);
    rotulo(QStringLiteral("Origem da Conta Contábil"), 1, 0);
    QList<std::pair<QString, QVariant>> origens;
    // The entries take their words from the function that fills the grid column, so the combo and
    // the grid agree. Value 0 is the origin for which estadoMapa() opens the account box.
    for (int i = 0; i <= 11; ++i) origens.append({TextoOrigemConta(i), i});
    cbOrigemConta = combo(tsContabilizacao, QStringLiteral("cbOrigemConta"), origens);
    db::bindComboBox(cbOrigemConta, qryMapa, QStringLiteral("Origem_Conta"));
    campos->addWidget(cbOrigemConta, 1, 1);
    rotulo(QStringLiteral("Conta Contábil"), 1, 2);
    edtConta = new QLineEdit(tsContabilizacao);
    edtConta->setObjectName(QStringLiteral("edtConta"));
    db::bindEdit(edtConta, qryMapa, QStringLiteral("Conta"));
    campos->addWidget(edtConta, 1, 3);
    rotulo(QStringLiteral("Origem do Valor"), 2, 0);
    QList<std::pair<QString, QVariant>> valores;
    // These values start at 1, so position and value differ: the first entry, at index 0, stands
    // for 1. Use the item data, not the index.
    for (int i = 1; i <= 12; ++i) valores.append({TextoOrigemValor(i), i});
    cbOrigemValor = combo(tsContabilizacao, QStringLiteral("cbOrigemValor"), valores);
    db::bindComboBox(cbOrigemValor, qryMapa, QStringLiteral("Origem_Valor"));
    campos->addWidget(cbOrigemValor, 2, 1);
    rotulo(QStringLiteral("Histórico Padrão"), 2, 2);
    edtHistP = new QLineEdit(tsContabilizacao);
    edtHistP->setObjectName(QStringLiteral("edtHistP"));
    db::bindEdit(edtHistP, qryMapa, QStringLiteral("HistP"));
    campos->addWidget(edtHistP, 2, 3);
    rotulo(QStringLiteral("Complemento de Histórico"), 3, 0);
    edtComplemento = new QLineEdit(tsContabilizacao);
    edtComplemento->setObjectName(QStringLiteral("edtComplemento"));
    db::bindEdit(edtComplemento, qryMapa, QStringLiteral("Complemento"));
    campos->addWidget(edtComplemento, 3, 1, 1, 3);
    lm->addLayout(campos);
    auto* bm = new QHBoxLayout;
    btnMapaInserir = criaBotao(tsContabilizacao, QStringLiteral("btnMapaInserir"), QStringLiteral("Inserir"));
    btnMapaGravar = criaBotao(tsContabilizacao, QStringLiteral("btnMapaGravar"), QStringLiteral("Gravar"));
    btnMapaCancelar = criaBotao(tsContabilizacao, QStringLiteral("btnMapaCancelar"), QStringLiteral("Cancelar"));
    btnMapaApagar = criaBotao(tsContabilizacao, QStringLiteral("btnMapaApagar"), QStringLiteral("Apagar"));
    for (QPushButton* b : {btnMapaInserir, btnMapaGravar, btnMapaCancelar, btnMapaApagar}) bm->addWidget(b);
    bm->addStretch(1);
    lm->addLayout(bm);
    gridMapa = new QTableView(tsContabilizacao);
    gridMapa->setObjectName(QStringLiteral("gridMapa"));
    // The grid lists the two calculated texts in place of the origin numbers, which are hidden
    // fields.
    db::bindView(gridMapa, qryMapa,
                 {QStringLiteral("Cod_Lan"), QStringLiteral("Deb_Cred"), QStringLiteral("OrigemContaTexto"),
                  QStringLiteral("Conta"), QStringLiteral("OrigemValorTexto"), QStringLiteral("HistP"),
                  QStringLiteral("Complemento")});
    gridMapa->horizontalHeader()->setStretchLastSection(true);
    lm->addWidget(gridMapa, 1);

    using ui_common::ValueType;
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("Codigo"), ValueType::Text, QStringLiteral("Código"), 110, {}, 0);
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("Descricao"), ValueType::Text, QStringLiteral("Descrição"), 260, {}, 0);
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("TipoTexto"), ValueType::Text, QStringLiteral("Tipo"), 70, {}, 0);
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("Custo"), ValueType::Text, QStringLiteral("Custo"), 50, {}, 0);
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("tl_codcontabil"), ValueType::Text, QStringLiteral("Cód.Contábil"), 100, {}, 0);
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("Grupo_Relatorio"), ValueType::Text,
                                      QStringLiteral("Grupo Relatório"), 120, {}, 0);
    ui_common::bindCodeTree(arvore, qry, QStringLiteral("Codigo"));

    // Runs on leaving the code or the accounting code box, and only while a type is being edited.
    // If the group check fails, the user is taken back to the code box and the label keeps its old
    // text; otherwise the label shows the description of the group.
    auto grupo = [this] {
        if (!qry->isEditing()) return;
        const QString codigo = qry->value(QStringLiteral("Codigo")).toString();
        if (!ConsisteGrupo(codigo)) {
            pgcPrincipal->setCurrentWidget(tsDados);
            edtCodigo->setFocus();
            return;
        }
        lblGrupo->setText(DescricaoGrupo(core::database(), QStringLiteral("Rirod_Tipolan"), QStringLiteral("Codigo"), codigo));
    };
    ui::conecta(edtCodigo, &QLineEdit::editingFinished, this, grupo);
    ui::conecta(edtCodContabil, &QLineEdit::editingFinished, this, grupo);
    // The heading of the map tab names the type its lines belong to: code 1.01 with description
    // Aluguel gives "1.01 - Aluguel". Without a current row it is cleared.
    connect(qry, &db::RecordSet::currentChanged, this, [this, cabecalho] {
        visibilidadeCampos();
        const bool tem = qry->isActive() && !qry->isEmpty();
        cabecalho->setText(tem ? qry->value(QStringLiteral("Codigo")).toString() + QStringLiteral(" - ") +
                                     qry->value(QStringLiteral("Descricao")).toString()
                               : QString());
    });
    // The code decides whether the type is a group, so the fields must follow it while it is being
    // changed. A null field is handled as if the code had changed.
    connect(qry, &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        if (!f || f->name() == QLatin1String("Codigo")) visibilidadeCampos();
    });
    ui::conecta(pgcPrincipal, &QTabWidget::currentChanged, this, [this](int i) { mudouAba(i); });
    // The order matters: a pending type is saved first, because the line takes its code from qry,
    // then a pending map line, and a failure in either stops the insert. The test for a current
    // type comes after grava(), which searches again and may change the rows. The map must be open
    // before append().
    ui::conecta(btnMapaInserir, &QPushButton::clicked, this, [this] {
        if (qry->isEditing() && !grava()) return;
        if (qryMapa->isEditing() && !core::SalvaDataSet(*qryMapa)) return;
        if (!qry->isActive() || qry->isEmpty()) return;
        if (!qryMapa->isActive()) abreMapa();
        qryMapa->append();
        edtCodLan->setFocus();
    });
    ui::conecta(btnMapaGravar, &QPushButton::clicked, this, [this] {
        if (qryMapa->isEditing()) core::GravaDataSet(*qryMapa);
    });
    ui::conecta(btnMapaCancelar, &QPushButton::clicked, this, [this] {
        if (qryMapa->isEditing()) qryMapa->cancel();
    });
    ui::conecta(btnMapaApagar, &QPushButton::clicked, this, [this] { core::ApagaDataSet(*qryMapa); });
    // activated is sent only when the user picks an entry, not when code sets the index; the
    // record set signals below cover moves between rows and changes of the field.
    ui::conecta(cbOrigemConta, &QComboBox::activated, this, [this] { estadoMapa(); });
    connect(qryMapa, &db::RecordSet::stateChanged, this, [this] { ui::executa(this, [this] { estadoMapa(); }); });
    connect(qryMapa, &db::RecordSet::currentChanged, this, [this] { ui::executa(this, [this] { estadoMapa(); }); });
    connect(qryMapa, &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        if (!f || f->name() == QLatin1String("Origem_Conta")) estadoMapa();
    });
    // Gives the buttons their first state; both methods use controls of the map tab, so they can't
    // run any earlier.
    estadoMapa();
    estadoMudou();
    ui_common::AplicaRegrasTela(this);
}

// The search runs first so that the data tab comes up with its rows already loaded.
void TForm_lan::inicia()
{
    pesquisa();
    pgcPrincipal->setCurrentWidget(tsDados);
}

// The member hides the free function of the same name, so the call needs its namespace; without it
// the name would resolve to this method.
bool TForm_lan::ConsisteGrupo(const QString& codigo)
{
    return registries::ConsisteGrupo(core::database(), QStringLiteral("Rirod_Tipolan"), QStringLiteral("Codigo"), codigo,
                                     qry->isEditing());
}

void TForm_lan::pesquisa() { abrePesquisa(condicoesPesquisa(true)); }

// Shows the fields that apply only to entry types which are not groups. With no current row an
// empty code is tested, so the outcome is then whatever core::EhGrupo() gives for an empty string.
void TForm_lan::visibilidadeCampos()
{
    const bool folha = !core::EhGrupo(qry->isActive() && !qry->isEmpty() ? qry->value(QStringLiteral("Codigo")).toString()
                                                                          : QString());
    // Looked up by object name because labels such as lblTipo are kept in no member. A renamed
    // control would be skipped silently and stay visible, so keep the names in step with the
    // constructor.
    for (const char* nome : {"chkImposto", "lblTipo", "cbTipo", "lblCusto", "cbCusto", "edtGrupoRelatorio",
                             "lblGrupoRelatorio", "lblRecorrencia", "cbRecorrencia"})
        if (QWidget* w = findChild<QWidget*>(QLatin1String(nome))) w->setVisible(folha);
    // The parameter is read from the database, so the validity test must stand before it; && then
    // skips the read for groups and for an invalid connection.
    chkImovel->setVisible(folha && core::database().isValid() &&
                          core::datamGer().LeParametroLogico(QStringLiteral("UsaCustoReceita")));
}

// Returns true when there is nothing to save, so callers can treat false as a reason to stop. A
// missing code or description, or a failed save, returns false and leaves the search alone.
bool TForm_lan::grava()
{
    if (!qry->isEditing()) return true;
    // Copied before the save because pesquisa() reloads the list and the current row may be
    // another one afterwards; localiza() then returns to this code.
    const QString codigo = qry->value(QStringLiteral("Codigo")).toString();
    if (codigo.isEmpty() || qry->value(QStringLiteral("Descricao")).toString().isEmpty()) {
        ui::warning(QStringLiteral("Favor informar o código e a descrição."));
        return false;
    }
    if (!core::SalvaDataSet(*qry, QStringLiteral("Rirod_Tipolan"))) return false;
    core::AtualizaCadastro(QStringLiteral("Rirod_Tipolan"));
    pesquisa();
    localiza(codigo);
    return true;
}

// Closes the dialog whatever happens. Unlike grava(), a missing code or description only brings a
// warning, and no new search is made as the window is about to go.
void TForm_lan::ok()
{
    if (qry->isEditing()) {
        if (qry->value(QStringLiteral("Codigo")).toString().isEmpty() ||
            qry->value(QStringLiteral("Descricao")).toString().isEmpty())
            ui::warning(QStringLiteral("O código e a descrição devem ser informados. O tipo de lançamento não será gravado."));
        else if (core::SalvaDataSet(*qry, QStringLiteral("Rirod_Tipolan")))
            core::AtualizaCadastro(QStringLiteral("Rirod_Tipolan"));
    }
    // Still editing here means that the warning was shown or the save failed; the changes are
    // dropped so that the window doesn't close with a row pending.
    if (qry->isEditing()) qry->cancel();
    accept();
}

void TForm_lan::insere()
{
    CodeRegistryScreen::insere();
    edtCodigo->setFocus();
}

void TForm_lan::apaga()
{
    apagaCodigoGuardado(QStringLiteral("O Tipo nao pode ser apagado, pois ja podem haver lançmanetos com este codigo no "
                                       "sistema, consulte o Administrador"));
}

void TForm_lan::estadoMudou()
{
    CodeRegistryScreen::estadoMudou();
    const db::DataSetState s = qry->state();
    // True in states that are neither browsing nor editing, such as a closed set; the two boxes
    // are locked only then.
    const bool outro = s != db::DataSetState::Browse && !qry->isEditing();
    edtCodigo->setEnabled(!outro);
    edtCodContabil->setEnabled(!outro);
    // Map lines are stored under the type's code, which may still change during an edit, so the
    // tab stays hidden until the type is saved or cancelled.
    pgcPrincipal->setTabVisible(pgcPrincipal->indexOf(tsContabilizacao), !qry->isEditing());
    // Must follow the base call: if a map line is pending, this locks again the buttons that the
    // base may have enabled.
    estadoMapa();
}

// Sets the map's buttons and, through them, the lock between the two record sets. It is called on
// state, row and origin changes, on a tab change and from estadoMudou(), so it works out
// everything afresh from the current state.
void TForm_lan::estadoMapa()
{
    const bool editando = qryMapa->isEditing();
    gridMapa->setEnabled(!editando);
    btnMapaInserir->setEnabled(!editando);
    btnMapaApagar->setEnabled(!editando && qryMapa->isActive() && !qryMapa->isEmpty());
    btnMapaGravar->setEnabled(editando);
    btnMapaCancelar->setEnabled(editando);
    // A pending map line blocks closing, inserting and deleting types. They are released only when
    // qry isn't being edited; during an edit their state is left as
    // CodeRegistryScreen::estadoMudou() set it.
    if (editando) {
        btnOK->setEnabled(false);
        btnInserir->setEnabled(false);
        btnApagar->setEnabled(false);
    } else if (!qry->isEditing()) {
        btnOK->setEnabled(true);
        btnInserir->setEnabled(true);
        btnApagar->setEnabled(qry->state() == db::DataSetState::Browse);
    }
    const QVariant origem = qryMapa->isActive() && !qryMapa->isEmpty() ? qryMapa->value(QStringLiteral("Origem_Conta"))
                                                                       : QVariant();
    // The account is typed by hand only for origin 0. The null test is needed because toInt()
    // turns null into 0: without it, an empty map or an unset origin would open the box, while
    // origin 3 keeps it locked.
    edtConta->setEnabled(!origem.isNull() && origem.toInt() == 0);
}

// Closed first so that the query runs again with the code of the type now current; without one, an
// empty string is passed instead of null. Pending changes must be dealt with beforehand, which
// mudouAba() and the insert button see to.
void TForm_lan::abreMapa()
{
    qryMapa->close();
    qryMapa->setDatabase(core::database());
    qryMapa->setParam(QStringLiteral("tipo"), qry->isActive() && !qry->isEmpty() ? qry->value(QStringLiteral("Codigo")) : QVariant(QString()));
    qryMapa->open();
}

// Opens the map on entering its tab and closes it on leaving, using m_abaAnterior to know which
// tab was left.
void TForm_lan::mudouAba(int index)
{
    // setCurrentWidget() below sends currentChanged again; the flag makes that inner call return
    // at once, before it can alter m_abaAnterior.
    if (m_voltando) return;
    QWidget* aba = pgcPrincipal->widget(index);
    if (aba == tsContabilizacao) {
        // A line being edited is kept: opening the map again would first close the set under it.
        if (!qryMapa->isEditing()) abreMapa();
    } else if (pgcPrincipal->widget(m_abaAnterior) == tsContabilizacao) {
        // With a line pending, the user is told and brought back. Going from the map to tab 1, for
        // example, shows the message, returns to the map and leaves before m_abaAnterior is set,
        // so the next attempt to leave is tested again.
        if (qryMapa->isEditing()) {
            ui::information(QStringLiteral("Existem informações a serem gravadas. Grave ou cancele as alterações antes de "
                                           "prosseguir."));
            m_voltando = true;
            pgcPrincipal->setCurrentWidget(tsContabilizacao);
            m_voltando = false;
            return;
        }
        qryMapa->close();
    }
    m_abaAnterior = index;
    estadoMapa();
}

void TForm_lan::imprime()
{
    // The last two numbers of each column are its start and width, and each starts where the one
    // before ends: 0+30=30, 30+20=50, 50+15=65, and the description runs from 65 to 185. Changing
    // a width means moving the starts after it.
    listagem(QStringLiteral("Listagem de lançamentos"), QStringLiteral("Tipos de Lançamento"),
             {{QStringLiteral("Codigo"), QStringLiteral("Codigo"), 0, 30},
              {QStringLiteral("Tipo"), QStringLiteral("TipoTexto"), 30, 20},
              {QStringLiteral("Custo"), QStringLiteral("Custo"), 50, 15},
              {QStringLiteral("Descricao"), QStringLiteral("DescricaoNivel"), 65, 120}},
             false);
}

} // namespace lavrix::registries
