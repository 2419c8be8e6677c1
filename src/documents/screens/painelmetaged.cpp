/*
 * Builds the search panel for a document's metadata and turns its state into a filter. Tag
 * conditions are collected one by one through escolheMeta and codigoMetaGed and held twice, as
 * data in m_condicoes and as captions in lstCondicoes, in the same order. The owner's fields and
 * the selected owner kinds stay in their widgets until preencheFiltro reads them. The folder row
 * and the kinds list start hidden and are switched by mostraPasta and mostraTiposDono; while
 * hidden they add nothing to the filter.
 */
#include "documents/screens/painelmetaged.h"

#include "core/session.h"
#include "documents/data/metadadosged.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/seletores.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lavrix::documents {

namespace {

// Handing the widget back in its own type lets creation, naming and assignment stand in one
// expression.
template <class W>
W* nomeadoMetaGed(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// The picked tag's group and description; empty group when none.
CodigoMetaGed codigoMetaGed(int id)
{
    CodigoMetaGed c;
    // No query runs for an id of 0 or less. As with an id that has no row, the group stays empty,
    // which is what adicionaCondicao tests.
    if (id <= 0) return c;
    db::Query q = core::database().select(
        QStringLiteral("SELECT MDC_ID, MDC_Categoria, MDC_Descricao FROM Rirod_ged_MetaCod WHERE MDC_ID = :i"),
        {{QStringLiteral("i"), id}});
    if (q.next()) c = {q.toInt(QStringLiteral("MDC_ID")), q.text(QStringLiteral("MDC_Categoria")), q.text(QStringLiteral("MDC_Descricao"))};
    return c;
}

} // namespace

PainelMetaGed::PainelMetaGed(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlDetalhe"));
    setFixedWidth(330);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(2, 2, 2, 2);

    auto* classif = nomeadoMetaGed(new QGroupBox(QStringLiteral("Meta Dados Classif."), this), "gbMetaClassif");
    auto* cv = new QVBoxLayout(classif);
    auto* tipos = new QHBoxLayout;
    rbE = nomeadoMetaGed(new QRadioButton(QStringLiteral("E"), classif), "rbE");
    rbOU = nomeadoMetaGed(new QRadioButton(QStringLiteral("OU"), classif), "rbOU");
    rbContem = nomeadoMetaGed(new QRadioButton(QStringLiteral("Contém"), classif), "rbContem");
    rbNaoContem = nomeadoMetaGed(new QRadioButton(QStringLiteral("Não Contém"), classif), "rbNaoContem");
    // All four radio buttons share one parent, so without groups checking one would uncheck the
    // other three. Two groups give two independent choices, E or OU and Contém or Não Contém.
    auto* g1 = new QButtonGroup(this);
    g1->addButton(rbE);
    g1->addButton(rbOU);
    auto* g2 = new QButtonGroup(this);
    g2->addButton(rbContem);
    g2->addButton(rbNaoContem);
    rbE->setChecked(true);
    rbContem->setChecked(true);
    for (QRadioButton* r : {rbE, rbOU, rbContem, rbNaoContem}) tipos->addWidget(r);
    cv->addLayout(tipos);
    auto* bts = new QHBoxLayout;
    btnAdicionarGrupo = nomeadoMetaGed(new QPushButton(QStringLiteral("Adicionar Grupo"), classif), "btnAdicionarGrupo");
    btnAdicionarDescricao = nomeadoMetaGed(new QPushButton(QStringLiteral("Adicionar Descrição"), classif), "btnAdicionarDescricao");
    btnApagarCondicao = nomeadoMetaGed(new QPushButton(QStringLiteral("Apagar"), classif), "btnApagarCondicao");
    for (QPushButton* b : {btnAdicionarGrupo, btnAdicionarDescricao, btnApagarCondicao}) bts->addWidget(b);
    cv->addLayout(bts);
    lstCondicoes = nomeadoMetaGed(new QListWidget(classif), "lstCondicoes");
    lstCondicoes->setMinimumHeight(48);
    cv->addWidget(lstCondicoes);
    v->addWidget(classif, 1);

    auto* sistema = nomeadoMetaGed(new QGroupBox(QStringLiteral("Meta dados Sistema"), this), "gbMetaSistema");
    auto* f = new QFormLayout(sistema);
    // The layout makes the field a child of the row widget w. mostraPasta and preencheFiltro rely
    // on this when they reach the folder's row through edtMetaPasta->parentWidget().
    auto comBotoes = [&](QLineEdit* e, std::initializer_list<QPushButton*> botoes) {
        auto* w = new QWidget(sistema);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(e, 1);
        for (QPushButton* b : botoes) {
            b->setFixedWidth(24);
            h->addWidget(b);
        }
        return w;
    };
    edtMetaCliente = nomeadoMetaGed(new QLineEdit(sistema), "edtMetaCliente");
    btnCliente = nomeadoMetaGed(new QPushButton(QStringLiteral("C"), sistema), "btnCliente");
    btnFornecedor = nomeadoMetaGed(new QPushButton(QStringLiteral("F"), sistema), "btnFornecedor");
    f->addRow(QStringLiteral("Cliente"), comBotoes(edtMetaCliente, {btnCliente, btnFornecedor}));
    edtMetaConta = nomeadoMetaGed(new QLineEdit(sistema), "edtMetaConta");
    btnConta = nomeadoMetaGed(new QPushButton(QStringLiteral("..."), sistema), "btnConta");
    f->addRow(QStringLiteral("Conta"), comBotoes(edtMetaConta, {btnConta}));
    edtMetaSetor = nomeadoMetaGed(new QLineEdit(sistema), "edtMetaSetor");
    btnSetor = nomeadoMetaGed(new QPushButton(QStringLiteral("..."), sistema), "btnSetor");
    f->addRow(QStringLiteral("Setor"), comBotoes(edtMetaSetor, {btnSetor}));
    edtMetaDescricao = nomeadoMetaGed(new QLineEdit(sistema), "edtMetaDescricao");
    f->addRow(QStringLiteral("Descrição"), edtMetaDescricao);
    edtMetaProcesso = nomeadoMetaGed(new QLineEdit(sistema), "edtMetaProcesso");
    f->addRow(QStringLiteral("Processo"), edtMetaProcesso);
    edtMetaTipo = nomeadoMetaGed(new QLineEdit(sistema), "edtMetaTipo");
    f->addRow(QStringLiteral("Tipo"), edtMetaTipo);
    edtMetaPar1 = nomeadoMetaGed(new QLineEdit(sistema), "edtMetaPar1");
    f->addRow(QStringLiteral("Par1"), edtMetaPar1);
    edtMetaPasta = nomeadoMetaGed(new QLineEdit(sistema), "edtMetaPasta");
    btnPasta = nomeadoMetaGed(new QPushButton(QStringLiteral("..."), sistema), "btnPasta");
    QWidget* linhaPasta = comBotoes(edtMetaPasta, {btnPasta});
    lblPasta = new QLabel(QStringLiteral("Pasta"), sistema);
    f->addRow(lblPasta, linhaPasta);
    // Measured after the last row is added and before the folder row is hidden, so the height has
    // room for every row. The stretching boxes above and below then cannot squeeze the fields.
    sistema->setMinimumHeight(sistema->sizeHint().height());
    v->addWidget(sistema);

    pnlTiposDono = nomeadoMetaGed(new QGroupBox(QStringLiteral("Tipos"), this), "pnlTiposDono");
    auto* tv = new QVBoxLayout(pnlTiposDono);
    lstTiposDono = nomeadoMetaGed(new QListWidget(pnlTiposDono), "lstTiposDono");
    lstTiposDono->setSelectionMode(QAbstractItemView::MultiSelection);
    btnApagarTipos = nomeadoMetaGed(new QPushButton(QStringLiteral("Apagar"), pnlTiposDono), "btnApagarTipos");
    tv->addWidget(lstTiposDono, 1);
    tv->addWidget(btnApagarTipos);
    v->addWidget(pnlTiposDono, 1);
    pnlTiposDono->hide();
    // Must come after the folder's label and field exist, since both are used at once.
    mostraPasta(false);

    ui::conecta(btnAdicionarGrupo, &QPushButton::clicked, this, [this] { adicionaCondicao(true); });
    ui::conecta(btnAdicionarDescricao, &QPushButton::clicked, this, [this] { adicionaCondicao(false); });
    ui::conecta(btnApagarCondicao, &QPushButton::clicked, this, [this] { apagaCondicao(); });
    ui::conecta(btnApagarTipos, &QPushButton::clicked, this, [this] { lstTiposDono->clearSelection(); });
    ui::conecta(btnCliente, &QPushButton::clicked, this, [this] {
        edtMetaCliente->setText(ui_common::escolheCodigo(QStringLiteral("Iniciacli"), edtMetaCliente->text()));
    });
    ui::conecta(btnFornecedor, &QPushButton::clicked, this, [this] {
        edtMetaCliente->setText(ui_common::escolheCodigo(QStringLiteral("Iniciafor"), edtMetaCliente->text()));
    });
    ui::conecta(btnConta, &QPushButton::clicked, this, [this] {
        // The client's code goes along as it stands at the click, as it does for the folder below.
        edtMetaConta->setText(ui_common::escolheCodigo(QStringLiteral("IniciaCon"), edtMetaConta->text(), edtMetaCliente->text()));
    });
    ui::conecta(btnSetor, &QPushButton::clicked, this, [this] {
        edtMetaSetor->setText(ui_common::escolheCodigo(QStringLiteral("IniciaSet"), edtMetaSetor->text()));
    });
    ui::conecta(btnPasta, &QPushButton::clicked, this, [this] {
        edtMetaPasta->setText(ui_common::escolheCodigo(QStringLiteral("IniciaPasta"), edtMetaPasta->text(), edtMetaCliente->text()));
    });
}

void PainelMetaGed::mostraPasta(bool on)
{
    lblPasta->setVisible(on);
    // The whole row is hidden, not the field alone, so that its button goes with it.
    edtMetaPasta->parentWidget()->setVisible(on);
    // A hidden folder code is erased, so it does not come back when the row is shown again.
    if (!on) edtMetaPasta->clear();
}

void PainelMetaGed::mostraTiposDono(bool on, const QStringList& tipos)
{
    pnlTiposDono->setVisible(on);
    // The list is rebuilt on each call, also when hiding, so an earlier selection is lost.
    lstTiposDono->clear();
    lstTiposDono->addItems(tipos);
}

// isHidden tells only whether the box itself was hidden. isVisible would also be false while the
// window around it is not on screen, and the selected kinds would then be left out of the filter.
bool PainelMetaGed::tiposDonoVisiveis() const { return !pnlTiposDono->isHidden(); }

void PainelMetaGed::adicionaCondicao(bool grupo)
{
    // Without a picker the id is 0, no tag is found and nothing is added.
    const int id = escolheMeta ? escolheMeta() : 0;
    const CodigoMetaGed c = codigoMetaGed(id);
    if (c.categoria.trimmed().isEmpty()) return;
    CondicaoMetaGed m;
    m.grupo = grupo;
    // The choices are copied into the condition as they stand now; changing the radio buttons
    // later does not alter conditions already listed.
    m.ou = rbOU->isChecked();
    m.contem = rbContem->isChecked();
    m.categoria = c.categoria;
    m.descricao = c.descricao;
    m.idMeta = c.id;
    // The data and its caption are appended together, so row 2 of the list is always
    // m_condicoes[2]. apagaCondicao depends on that match.
    m_condicoes << m;
    lstCondicoes->addItem(LegendaCondicaoMetaGed(m));
}

void PainelMetaGed::apagaCondicao()
{
    const int r = lstCondicoes->currentRow();
    // The current row is -1 when nothing is selected, and then nothing is removed.
    if (r < 0 || r >= m_condicoes.size()) return;
    m_condicoes.removeAt(r);
    // takeItem releases the item from the list to the caller, so it has to be deleted here.
    delete lstCondicoes->takeItem(r);
}

void PainelMetaGed::preencheFiltro(FiltroPesquisaGed& f) const
{
    f.metas = m_condicoes;
    // This one is read at the moment of the search, unlike the choice stored in each condition: E
    // when adding and OU now gives ou false in the condition and metasOu true.
    f.metasOu = rbOU->isChecked();
    // A reference, so the assignments below land in the caller's filter. Fields of f not named in
    // this method keep their values.
    DadosDonoGed& d = f.dadosDono;
    d.cliente = edtMetaCliente->text().trimmed();
    d.conta = edtMetaConta->text().trimmed();
    d.setor = edtMetaSetor->text().trimmed();
    d.descricao = edtMetaDescricao->text().trimmed();
    d.processo = edtMetaProcesso->text().trimmed();
    d.tipo = edtMetaTipo->text().trimmed();
    d.par1 = edtMetaPar1->text().trimmed();
    // The field counts as hidden when either it or its row is; mostraPasta hides the row, which
    // leaves the field's own flag unset.
    d.pasta = edtMetaPasta->isHidden() || edtMetaPasta->parentWidget()->isHidden() ? QString() : edtMetaPasta->text().trimmed();
    // Emptied first because the caller may reuse a filter. Visible but unselected kinds leave the
    // list empty as well.
    f.tiposDono.clear();
    if (tiposDonoVisiveis())
        for (QListWidgetItem* i : lstTiposDono->selectedItems()) f.tiposDono << i->text();
}

} // namespace lavrix::documents
