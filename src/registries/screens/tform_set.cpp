/*
 * Maintains the cost sectors as a tree of hierarchical codes and carries a changed code over to
 * the columns that refer to it. The constructor declares the fields, save handlers, form and tree,
 * hides what the installation does not use and runs the first search. A save passes through
 * beforePost, afterWrite and afterPost, which share codigoInicial, the code before the change, and
 * m_trocouCodigo, which tells whether this save is a rename. Leaving the code field checks its
 * group ahead of the save. The clear buttons write null, and those that go through limpaGravando
 * save at once.
 */
#include "registries/screens/tform_set.h"
#include "ui_common/ajustelayout.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/texto.h"
#include "ui_common/janelascompartilhadas.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rename/trocacodigoregistros.h"
#include "registries/rules/consistegrupo.h"
#include "registries/rules/setor_regras.h"
#include "registries/rules/usoscodigo.h"
#include "ui_common/grids/codetreemodel.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace lavrix::registries {

namespace {

const QString kTituloTroca = QStringLiteral("** TROCA DE CÓDIGO **");


// Only builds the button; the caller places it and connects the click.
QPushButton* limpa(QWidget* parent, const QString& nome)
{
    QPushButton* b = criaBotao(parent, nome, QStringLiteral("X"));
    b->setToolTip(QStringLiteral("Limpar"));
    b->setMaximumWidth(28);
    return b;
}

// What each installation shows of the sector register.
const std::vector<ui_common::AjusteLayout>& ajustesSetor()
{
    using T = ui_common::AjusteTipo;
    // The first row carries the caption of a label, because lblAdvResp is given no object name;
    // the other rows use object names. Changing the caption or one of those names in the
    // constructor needs the same change here.
    static const std::vector<ui_common::AjusteLayout> tabela = {
        {"!Ulmo-BH|Ulmo-SP", "=Advogado responsável", T::Oculta},
        {"!Ulmo-BH|Ulmo-SP", "cbAdvResp", T::Oculta},
        {"!Ulmo-BH|Ulmo-SP", "btnLimpaAdvResp", T::Oculta},
        {"!Mervot", "chkNovaRegraPrazos", T::Oculta},
        {"!Mervot", "gbCampoLivre", T::Oculta},
    };
    return tabela;
}

} // namespace

// The order follows the dependencies: fields come before the controls bound to them, and controls
// before the adjustments that look them up.
TForm_set::TForm_set(QWidget* parent)
    : CodeRegistryScreen(QStringLiteral("Form_set"), QStringLiteral("Rirod_Setor"), {QStringLiteral("Id")}, parent)
{
    setWindowTitle(QStringLiteral("Setores de Custo"));
    pgcPrincipal->setTabText(1, QStringLiteral("Setor de Custo"));
    core::TDatam_Ger& dm = core::datamGer();
    const QString instalacao = dm.instalacao();

    qry->addField(QStringLiteral("Id"), db::ColumnType::Integer).setAutoIncrement().setVisible(false);
    qry->addField(QStringLiteral("Codigo"), db::ColumnType::Text, 10).setDisplayLabel(QStringLiteral("Código"));
    qry->addField(QStringLiteral("Descricao"), db::ColumnType::Text, 50).setDisplayLabel(QStringLiteral("Descrição"));
    qry->addField(QStringLiteral("SaldoAnt"), db::ColumnType::Numeric)
        .setDisplayLabel(QStringLiteral("Saldo Acumulado"))
        .setDisplayFormat(QStringLiteral("###,###,##0.00"));
    // A null Ativo shows as "Inativo", because toInt() gives 0 for it.
    qry->addCalculatedField(QStringLiteral("Status"), db::ColumnType::Text, [](const db::RecordView& r) {
        return QVariant(r.value(QStringLiteral("Ativo")).toInt() != 0 ? QStringLiteral("Ativo") : QStringLiteral("Inativo"));
    });
    // Takes the description from the shared qryRateio list, so no join is needed in the sector
    // query. The cell stays null when the sector has no Ident_Rate or the list is not available.
    qry->addCalculatedField(QStringLiteral("Rateio"), db::ColumnType::Text, [](const db::RecordView& r) {
        const QVariant id = r.value(QStringLiteral("Ident_Rate"));
        const db::RecordSet* rateios = core::datamGer().lookup(QStringLiteral("qryRateio"));
        if (id.isNull() || !rateios) return QVariant();
        return db::lookupValue(*rateios, QStringLiteral("Ident_Rate"), id, QStringLiteral("Descricao"));
    });
    using db::ColumnType;
    const std::pair<const char*, ColumnType> outros[] = {
        {"Ativo", ColumnType::Integer},         {"DataFech", ColumnType::DateTime},  {"Unidade", ColumnType::Text},
        {"Ident_Rate", ColumnType::Integer},    {"Classificacao", ColumnType::Text}, {"Grupo_Setor", ColumnType::Text},
        {"sigla_setor", ColumnType::Text},      {"adv_resp", ColumnType::Text},      {"Flag_LitisNaoCliOP", ColumnType::Integer},
        {"NovaRegraPrazos", ColumnType::Integer}, {"Flag_CampoLivre", ColumnType::Text},
        {"Flag_ValorCampoLivre", ColumnType::Text}};
    // Hidden columns still have to be declared: the controls below bind to them by name, and
    // Status and Rateio are computed from two of them.
    for (const auto& [nome, tipo] : outros) qry->addField(QLatin1String(nome), tipo).setVisible(false);
    qry->onNewRecord = [](db::RecordSet& r) {
        r.setValue(QStringLiteral("Ativo"), 1);
        r.setValue(QStringLiteral("Flag_LitisNaoCliOP"), 0);
        const core::Session& s = core::session();
        // A user tied to one unit gets it filled in here, because cbUnidade is disabled for that
        // user further down and could not be used to choose it.
        if (!s.allUnits && !s.unit.isEmpty()) r.setValue(QStringLiteral("Unidade"), s.unit);
    };
    qry->beforePost = [this](db::RecordSet& r) {
        // A new sector has no earlier code, so its own code serves as the initial one and the
        // check below compares it with itself.
        if (r.state() == db::DataSetState::Insert) codigoInicial = r.value(QStringLiteral("Codigo")).toString();
        // The exception ends the save before anything is written.
        if (!ConsisteGravacaoSetor(core::database(), r, codigoInicial)) throw ui::Abort();
        // Only an edit can be a rename. A sector loaded as 01.02 and saved as 01.03 hands over
        // these two codes, and the answer steers afterWrite and afterPost. The flag is assigned
        // anew on each save that passes the check, so a value left by a failed save does not carry
        // over.
        m_trocouCodigo = r.state() == db::DataSetState::Edit &&
                         TrocaCodigoSetor(codigoInicial, r.value(QStringLiteral("Codigo")).toString());
    };
    // The changed code reaches every referring column in the save's own
    // transaction: a failure leaves the sector and its references as they were.
    qry->afterWrite = [this](db::RecordSet& r) {
        if (m_trocouCodigo) {
            db::Database db = r.database();
            TG_TROCA_CODIGO_SETOR(db, codigoInicial, r.value(QStringLiteral("Codigo")).toString());
        }
    };
    qry->afterPost = [this](db::RecordSet&) {
        // Brings the shared sector list up to date for its other readers, but only if it is
        // already open.
        if (db::RecordSet* setores = core::datamGer().lookup(QStringLiteral("TSetor")); setores && setores->isActive())
            setores->refresh();
        if (m_trocouCodigo) {
            // Lowered before the message opens, so the flag is already down while the user reads
            // it.
            m_trocouCodigo = false;
            ui::information(QStringLiteral("Gravação do registro finalizada!\r\rAs tabelas devem ser atualizadas."),
                            kTituloTroca);
        }
        // The saved code becomes the starting point of the next edit. If 01 is renamed to 02 and
        // then to 03 without leaving the record, the second rename has to replace 02, not 01.
        codigoInicial = qry->value(QStringLiteral("Codigo")).toString();
    };

    // Record tab.
    edtCodigo = campoTexto(QStringLiteral("edtCodigo"), QStringLiteral("Código"), QStringLiteral("Codigo"), 0);
    lblGrupo = new QLabel(tsDados);
    lblGrupo->setObjectName(QStringLiteral("lblGrupo"));
    dados->addWidget(lblGrupo, 0, 2, 1, 3);
    edtSigla = campoTexto(QStringLiteral("edtSigla"), QStringLiteral("Sigla"), QStringLiteral("sigla_setor"), 1);
    edtSigla->setMaxLength(2);
    edtDescricao = campoTexto(QStringLiteral("edtDescricao"), QStringLiteral("Descrição"), QStringLiteral("Descricao"), 2, 0, 3);
    chkAtivo = new QCheckBox(QStringLiteral("Ativo"), tsDados);
    chkAtivo->setObjectName(QStringLiteral("chkAtivo"));
    // The column is an integer, so ticked is stored as 1 and unticked as 0, the same values Status
    // tells apart.
    db::bindCheckBox(chkAtivo, qry, QStringLiteral("Ativo"), 1, 0);
    dados->addWidget(chkAtivo, 1, 2);
    dados->addWidget(new QLabel(QStringLiteral("Saldo Acumulado"), tsDados), 1, 3);
    lblSaldo = new QLabel(tsDados);
    lblSaldo->setObjectName(QStringLiteral("lblSaldo"));
    db::bindLabel(lblSaldo, qry, QStringLiteral("SaldoAnt"));
    dados->addWidget(lblSaldo, 1, 4);

    // A drop-down over a cached list with its clear button, on one row.
    auto lookup = [this, &dm](QComboBox* combo, const QString& nome, const QString& campo, const QString& lista,
                              const QString& chave, const QString& texto, const QString& limpar, int linha) {
        combo->setObjectName(nome);
        // If the list is not available the drop-down stays unbound, yet it is still placed with
        // its button, so the row keeps its shape.
        if (db::RecordSet* l = dm.lookup(lista)) db::bindLookupCombo(combo, qry, campo, l, chave, texto);
        dados->addWidget(combo, linha, 1, 1, 2);
        QPushButton* b = limpa(tsDados, limpar);
        dados->addWidget(b, linha, 3);
        // Returned without a click handler; the connections further down decide which field it
        // clears.
        return b;
    };
    dados->addWidget(new QLabel(QStringLiteral("Unidade"), tsDados), 3, 0);
    // While open the unit list offers only the active units the user's rule allows.
    auto* unidades = new ui_common::ListaRestrita(tsDados);
    ui_common::restringeUnidadesAtivas(unidades);
    cbUnidade = unidades;
    btnLimpaUnidade = lookup(cbUnidade, QStringLiteral("cbUnidade"), QStringLiteral("Unidade"), QStringLiteral("QryUnidade"),
                             QStringLiteral("Codigo"), QStringLiteral("Descricao"), QStringLiteral("btnLimpaUnidade"), 3);
    // Users tied to one unit can see the sector's unit but neither change nor clear it.
    const bool todas = core::session().allUnits;
    cbUnidade->setEnabled(todas);
    btnLimpaUnidade->setEnabled(todas);
    dados->addWidget(new QLabel(QStringLiteral("Rateio"), tsDados), 4, 0);
    cbRateio = new QComboBox(tsDados);
    btnLimpaRateio = lookup(cbRateio, QStringLiteral("cbRateio"), QStringLiteral("Ident_Rate"), QStringLiteral("qryRateio"),
                            QStringLiteral("Ident_Rate"), QStringLiteral("Descricao"), QStringLiteral("btnLimpaRateio"), 4);

    edtGrupoSetor = campoTexto(QStringLiteral("edtGrupoSetor"),
                               QStringLiteral("Grupo de Setores (Relatório de fechamento geral)"),
                               QStringLiteral("Grupo_Setor"), 5, 0, 3);
    chkLitisNaoCliOP = new QCheckBox(
        QStringLiteral("Inserir \"LitisConsorte Não Cliente\" em \"Outra Parte\" nas pastas desse setor de custo"), tsDados);
    chkLitisNaoCliOP->setObjectName(QStringLiteral("chkLitisNaoCliOP"));
    db::bindCheckBox(chkLitisNaoCliOP, qry, QStringLiteral("Flag_LitisNaoCliOP"), 1, 0);
    dados->addWidget(chkLitisNaoCliOP, 6, 0, 1, 5);

    lblAdvResp = new QLabel(QStringLiteral("Advogado responsável"), tsDados);
    dados->addWidget(lblAdvResp, 7, 0);
    cbAdvResp = new QComboBox(tsDados);
    btnLimpaAdvResp = lookup(cbAdvResp, QStringLiteral("cbAdvResp"), QStringLiteral("adv_resp"), QStringLiteral("TAdvogadoAtivo"),
                             QStringLiteral("Codigo"), QStringLiteral("Nome"), QStringLiteral("btnLimpaAdvResp"), 7);
    chkNovaRegraPrazos = new QCheckBox(
        QStringLiteral("Não aplicar regra de travamento de unidade e setor nos prazos de usuários P6"), tsDados);
    chkNovaRegraPrazos->setObjectName(QStringLiteral("chkNovaRegraPrazos"));
    db::bindCheckBox(chkNovaRegraPrazos, qry, QStringLiteral("NovaRegraPrazos"), 1, 0);
    dados->addWidget(chkNovaRegraPrazos, 8, 0, 1, 5);
    gbCampoLivre = new QGroupBox(QStringLiteral("Atualização Automática de Pastas"), tsDados);
    gbCampoLivre->setObjectName(QStringLiteral("gbCampoLivre"));
    auto* lc = new QGridLayout(gbCampoLivre);
    cbCampoLivre = new QComboBox(gbCampoLivre);
    cbCampoLivre->setObjectName(QStringLiteral("cbCampoLivre"));
    // Caption and item data are the same text, so a stored "Config2" corresponds to the entry that
    // reads "Config2".
    for (const char* c : {"Config1", "Config2", "Config3"}) cbCampoLivre->addItem(QLatin1String(c), QLatin1String(c));
    db::bindComboBox(cbCampoLivre, qry, QStringLiteral("Flag_CampoLivre"));
    edtValorCampoLivre = new QLineEdit(gbCampoLivre);
    edtValorCampoLivre->setObjectName(QStringLiteral("edtValorCampoLivre"));
    edtValorCampoLivre->setMaxLength(100);
    db::bindEdit(edtValorCampoLivre, qry, QStringLiteral("Flag_ValorCampoLivre"));
    btnLimpaCampoLivre = limpa(gbCampoLivre, QStringLiteral("btnLimpaCampoLivre"));
    lc->addWidget(new QLabel(QStringLiteral("Campo"), gbCampoLivre), 0, 0);
    lc->addWidget(cbCampoLivre, 0, 1);
    lc->addWidget(btnLimpaCampoLivre, 0, 2);
    lc->addWidget(new QLabel(QStringLiteral("Valor"), gbCampoLivre), 1, 0);
    lc->addWidget(edtValorCampoLivre, 1, 1, 1, 2);
    dados->addWidget(gbCampoLivre, 9, 0, 1, 5);
    dados->setRowStretch(10, 1);
    dados->setColumnStretch(2, 1);

    btnGED = criaBotao(this, QStringLiteral("btnGED"), QStringLiteral("GED"));
    // The position counts the buttons the base class has already put in this row, so a change
    // there also shifts this one.
    m_botoes->insertWidget(4, btnGED);

    // The tree: Código, Descrição, Saldo Acumulado, Status, Rateio.
    using ui_common::ValueType;
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("Codigo"), ValueType::Text, QStringLiteral("Código"), 110, {}, 0);
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("Descricao"), ValueType::Text, QStringLiteral("Descrição"), 280, {}, 0);
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("SaldoAnt"), ValueType::Currency,
                                      QStringLiteral("Saldo Acumulado"), 110, QStringLiteral("D"), 0);
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("Status"), ValueType::Text, QStringLiteral("Status"), 70, {}, 0);
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("Rateio"), ValueType::Text, QStringLiteral("Rateio"), 140, {}, 0);
    // Bound after the columns are declared. Codigo is the column that gives each sector its place
    // in the tree.
    ui_common::bindCodeTree(arvore, qry, QStringLiteral("Codigo"));

    ui::conecta(edtCodigo, &QLineEdit::editingFinished, this, [this] { saidaDoCodigo(); });
    // Leaving the abbreviation runs the same check, which looks at the code and not at the
    // abbreviation.
    ui::conecta(edtSigla, &QLineEdit::editingFinished, this, [this] { saidaDoCodigo(); });
    ui::conecta(btnLimpaUnidade, &QPushButton::clicked, this, [this] { limpaGravando(QStringLiteral("Unidade")); });
    ui::conecta(btnLimpaRateio, &QPushButton::clicked, this, [this] { limpaGravando(QStringLiteral("Ident_Rate")); });
    ui::conecta(btnLimpaAdvResp, &QPushButton::clicked, this, [this] { limpaGravando(QStringLiteral("adv_resp")); });
    // Unlike the three buttons above, this one does not save: the record stays in edit mode with
    // the field set to null. The first test keeps a click on an already empty field from starting
    // an edit.
    ui::conecta(btnLimpaCampoLivre, &QPushButton::clicked, this, [this] {
        if (qry->value(QStringLiteral("Flag_CampoLivre")).isNull()) return;
        if (!qry->isEditing()) qry->edit();
        qry->setValue(QStringLiteral("Flag_CampoLivre"), QVariant());
    });
    ui::conecta(btnGED, &QPushButton::clicked, this, [this] {
        const QString codigo = qry->isActive() ? qry->value(QStringLiteral("Codigo")).toString() : QString();
        if (codigo.isEmpty()) return;
        const bool web = core::datamGer().LeParametroLogico(QStringLiteral("GEDWebService"));
        // The web service form has two backslashes before the code and the other form has one: for
        // code 01.02, CENTRO\\01.02 or CENTRO\01.02.
        ui_common::AbreGED((web ? QStringLiteral("CENTRO\\\\") : QStringLiteral("CENTRO\\")) + codigo, codigo);
    });
    // Keeps the group caption in step with the selected sector and empties it when there is none,
    // so the text of an earlier record does not linger.
    connect(qry, &db::RecordSet::currentChanged, this, [this] {
        lblGrupo->setText(qry->isActive() && !qry->isEmpty()
                              ? DescricaoGrupo(core::database(), QStringLiteral("Rirod_Setor"), QStringLiteral("Codigo"),
                                               qry->value(QStringLiteral("Codigo")).toString())
                              : QString());
    });
    // Needs the finished form, since it finds controls by name or caption.
    ui_common::AplicaAjustes(this, instalacao, ajustesSetor());
    pesquisa();
    // Called from this constructor, it runs the version of this class, which uses btnGED; the
    // button therefore has to exist by now.
    estadoMudou();
    // Comes after the adjustments and the button states, so neither of them overwrites its effect
    // during construction.
    ui_common::AplicaRegrasTela(this);
}

// Only brings the search tab to the front; the constructor has already run the search.
void TForm_set::inicia() { pgcPrincipal->setCurrentWidget(tsPesquisa); }

bool TForm_set::ConsisteGrupo(const QString& codigo)
{
    // The namespace has to be written out: inside the class the plain name finds this one-argument
    // member and the call would not compile.
    return registries::ConsisteGrupo(core::database(), QStringLiteral("Rirod_Setor"), QStringLiteral("Codigo"), codigo,
                                     qry->isEditing());
}

// Gives an early answer while the record is still being filled in; beforePost runs the save's own
// check later. Outside an edit there is nothing to check, so merely passing through the field has
// no effect.
void TForm_set::saidaDoCodigo()
{
    if (!qry->isEditing()) return;
    const QString codigo = qry->value(QStringLiteral("Codigo")).toString();
    if (!ConsisteGrupo(codigo)) {
        // The field sits on the record tab, so that tab is brought forward before the focus goes
        // back to the code.
        pgcPrincipal->setCurrentWidget(tsDados);
        edtCodigo->setFocus();
        return;
    }
    // Shows the group of the code just entered, before it is saved.
    lblGrupo->setText(DescricaoGrupo(core::database(), QStringLiteral("Rirod_Setor"), QStringLiteral("Codigo"), codigo));
}

// Clears one column and saves right away. Other changes pending in the same record go out with it,
// and the save has to pass the checks in beforePost like any other.
void TForm_set::limpaGravando(const QString& campo)
{
    // A column that is already null ends here, so no edit is started and no save is made for
    // nothing.
    if (!qry->isActive() || qry->isEmpty() || qry->value(campo).isNull()) return;
    if (!qry->isEditing()) qry->edit();
    // Writes a null and not an empty text, which is also what the test above looks for.
    qry->setValue(campo, QVariant());
    grava();
}

// Leaves the deletion to the inherited routine and supplies the sector's own message for a
// refusal.
void TForm_set::apaga()
{
    apagaCodigoGuardado(QStringLiteral("O Setor nao pode ser apagado, pois ja podem haver lançametos com este codigo no "
                                       "sistema, consulte o Administrador"));
}

void TForm_set::estadoMudou()
{
    CodeRegistryScreen::estadoMudou();
    // Enabled only while browsing. During an edit Codigo may hold a value that is not saved yet,
    // and the button opens documents by that code.
    btnGED->setEnabled(qry->state() == db::DataSetState::Browse);
}

void TForm_set::imprime()
{
    // The two numbers of each column are its start and its width: Código runs from 0 to 30,
    // Descrição from 30 to 110, the balance from 110 to 145, Ativo from 150 to 165 and Rateio from
    // 168 to 193. Widening one means moving those after it. Ativo prints the computed Status, so
    // the list reads "Ativo" or "Inativo" and not 1 or 0.
    listagem(QStringLiteral("Listagem de Setores de Custo"), QStringLiteral("Relatório Setor de Custo"),
             {{QStringLiteral("Código"), QStringLiteral("Codigo"), 0, 30},
              {QStringLiteral("Descrição"), QStringLiteral("Descricao"), 30, 80},
              {QStringLiteral("Saldo acumulativo"), QStringLiteral("SaldoAnt"), 110, 35, true, QStringLiteral("#,##0.00")},
              {QStringLiteral("Ativo"), QStringLiteral("Status"), 150, 15},
              {QStringLiteral("Rateio"), QStringLiteral("Ident_Rate"), 168, 25}},
             true);
}

} // namespace lavrix::registries
