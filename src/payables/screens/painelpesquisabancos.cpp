/*
 * Builds a form of search filters and turns its current state into a FiltroBancos on request. The
 * constructor adds the rows from top to bottom with a running row counter and fills the unit and
 * currency combos from cached lists of the data module. A click on "Pesquisar" only emits
 * pesquisar(); the receiver can then call filtro(), which reads the widgets afresh. The currency
 * block is built in both modes, and whether it is hidden decides if filtro() reads it.
 */
#include "payables/screens/painelpesquisabancos.h"

#include "core/datamodule/tdatam_ger.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/pickers/tform_entrcad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace lavrix::payables {

namespace {

// The items of a cached list: the empty choice first, then code and text.
void preencheDaLista(QComboBox* combo, const QString& lista, const QString& chave, const QString& texto)
{
    // Added before the list is checked, so index 0 exists even when the list is missing or closed.
    // The "Limpar" buttons go back to index 0, and dadoAtual then gives an empty string.
    combo->addItem(QString(), QString());
    const db::RecordSet* rs = core::datamGer().lookup(lista);
    if (!rs || !rs->isActive()) return;
    for (int i = 0; i < rs->recordCount(); ++i)
        combo->addItem(rs->valueAt(i, texto).toString(), rs->valueAt(i, chave).toString());
}

// Reads the item's data, not its caption: the unit combo shows Descricao but yields Codigo.
QString dadoAtual(const QComboBox* combo) { return combo->currentData().toString(); }

} // namespace

PainelPesquisaBancos::PainelPesquisaBancos(bool comMoedas, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsPesquisa"));
    auto* g = new QGridLayout(this);
    // filtroLinha holds this counter by reference and advances it after each row. Its five calls
    // take rows 0 to 4, so the check box lands on row 5; a row added without the lambda has to
    // advance the counter itself.
    int linha = 0;
    // A caption, the filter and its "Limpar" on one row.
    auto filtroLinha = [this, g, &linha](const QString& rotulo, QWidget* campo, const QString& limpar,
                                         std::function<void()> limpa) {
        auto* l = new QLabel(rotulo, this);
        l->setBuddy(campo);
        g->addWidget(l, linha, 0);
        g->addWidget(campo, linha, 1);
        auto* b = new QPushButton(QStringLiteral("Limpar"), this);
        b->setObjectName(limpar);
        b->setAutoDefault(false);
        g->addWidget(b, linha, 2);
        ui::conecta(b, &QPushButton::clicked, this, std::move(limpa));
        ++linha;
    };
    auto texto = [this](const QString& nome) {
        auto* e = new QLineEdit(this);
        e->setObjectName(nome);
        return e;
    };
    edtCodigoPesq = texto(QStringLiteral("edtCodigoPesq"));
    filtroLinha(QStringLiteral("Código:"), edtCodigoPesq, QStringLiteral("btnLimpaCodigoPesq"), [this] { edtCodigoPesq->clear(); });
    edtNomePesq = texto(QStringLiteral("edtNomePesq"));
    filtroLinha(QStringLiteral("Nome:"), edtNomePesq, QStringLiteral("btnLimpaNomePesq"), [this] { edtNomePesq->clear(); });
    edtContaPesq = texto(QStringLiteral("edtContaPesq"));
    filtroLinha(QStringLiteral("Conta:"), edtContaPesq, QStringLiteral("btnLimpaContaPesq"), [this] { edtContaPesq->clear(); });
    cbUnidadePesq = new QComboBox(this);
    cbUnidadePesq->setObjectName(QStringLiteral("cbUnidadePesq"));
    preencheDaLista(cbUnidadePesq, QStringLiteral("QryUnidade"), QStringLiteral("Codigo"), QStringLiteral("Descricao"));
    filtroLinha(QStringLiteral("Unidade :"), cbUnidadePesq, QStringLiteral("btnLimpaUnidadePesq"),
                [this] { cbUnidadePesq->setCurrentIndex(0); });
    cbBancoPesq = new QComboBox(this);
    cbBancoPesq->setObjectName(QStringLiteral("cbBancoPesq"));
    // The blank choice needs -1 because 0 already means "da Empresa"; filtro() hands the number on
    // unchanged.
    cbBancoPesq->addItem(QString(), -1);
    cbBancoPesq->addItem(QStringLiteral("da Empresa"), 0);
    cbBancoPesq->addItem(QStringLiteral("De outra empresa"), 1);
    filtroLinha(QStringLiteral("Banco : "), cbBancoPesq, QStringLiteral("btnLimpaBancoPesq"),
                [this] { cbBancoPesq->setCurrentIndex(0); });

    chkGerBoletoPesq = new QCheckBox(QStringLiteral("Gerenciador de Boleto Ativo"), this);
    chkGerBoletoPesq->setObjectName(QStringLiteral("chkGerBoletoPesq"));
    g->addWidget(chkGerBoletoPesq, linha++, 1);

    // Created even when comMoedas is false, so the pointers to its fields are valid in either
    // mode; only the visibility differs.
    pnlMoedasPesq = new QWidget(this);
    pnlMoedasPesq->setObjectName(QStringLiteral("pnlMoedasPesq"));
    auto* gm = new QGridLayout(pnlMoedasPesq);
    gm->setContentsMargins(0, 0, 0, 0);
    cbMoedaPesq = new QComboBox(pnlMoedasPesq);
    cbMoedaPesq->setObjectName(QStringLiteral("cbMoedaPesq"));
    preencheDaLista(cbMoedaPesq, QStringLiteral("Tmoeda"), QStringLiteral("Simbolo"), QStringLiteral("Simbolo"));
    edtClientePesq = new QLineEdit(pnlMoedasPesq);
    edtClientePesq->setObjectName(QStringLiteral("edtClientePesq"));
    edtAdvogadoPesq = new QLineEdit(pnlMoedasPesq);
    edtAdvogadoPesq->setObjectName(QStringLiteral("edtAdvogadoPesq"));
    // One entry per row. A null picker means no "..." button, which leaves column 2 of the
    // currency row empty while "Limpar" stays aligned in column 3.
    const struct {
        const char* rotulo;
        QWidget* campo;
        const char* limpar;
        const char* picker;
    } linhasMoeda[] = {{"Moeda :", cbMoedaPesq, "btnLimpaMoedaPesq", nullptr},
                       {"Cliente", edtClientePesq, "btnLimpaClientePesq", "btnClientePesq"},
                       {"Advogado", edtAdvogadoPesq, "btnLimpaAdvogadoPesq", "btnAdvogadoPesq"}};
    int lm = 0;
    for (const auto& l : linhasMoeda) {
        auto* rotulo = new QLabel(QString::fromUtf8(l.rotulo), pnlMoedasPesq);
        rotulo->setBuddy(l.campo);
        gm->addWidget(rotulo, lm, 0);
        gm->addWidget(l.campo, lm, 1);
        if (l.picker) {
            auto* p = new QToolButton(pnlMoedasPesq);
            p->setObjectName(QLatin1String(l.picker));
            p->setText(QStringLiteral("..."));
            gm->addWidget(p, lm, 2);
            QLineEdit* edit = qobject_cast<QLineEdit*>(l.campo);
            // Worked out now and captured by value, like edit: the table that l refers to is gone
            // once the constructor returns, long before a click.
            const bool cliente = edit == edtClientePesq;
            ui::conecta(p, &QToolButton::clicked, this, [edit, cliente] {
                edit->setText(cliente ? ui_common::Form_entrcad().Iniciacli(edit->text())
                                      : ui_common::Form_entrcad().IniciaAdv(edit->text(), false));
            });
        }
        auto* b = new QPushButton(QStringLiteral("Limpar"), pnlMoedasPesq);
        b->setObjectName(QLatin1String(l.limpar));
        b->setAutoDefault(false);
        gm->addWidget(b, lm, 3);
        QWidget* campo = l.campo;
        ui::conecta(b, &QPushButton::clicked, this, [campo] {
            // One handler serves both kinds of field: a combo returns to its blank first item, an
            // edit is emptied.
            if (auto* c = qobject_cast<QComboBox*>(campo)) c->setCurrentIndex(0);
            else if (auto* e = qobject_cast<QLineEdit*>(campo)) e->clear();
        });
        ++lm;
    }
    g->addWidget(pnlMoedasPesq, linha++, 0, 1, 3);
    pnlMoedasPesq->setVisible(comMoedas);

    auto* rotuloStatus = new QLabel(QStringLiteral("Status"), this);
    cbStatusPesq = new QComboBox(this);
    cbStatusPesq->setObjectName(QStringLiteral("cbStatusPesq"));
    // These items carry no data, so filtro() passes on the caption itself; rewording one changes
    // the value that the search receives. The first item, "Ativo", is the initial choice.
    cbStatusPesq->addItems({QStringLiteral("Ativo"), QStringLiteral("Inativo"), QStringLiteral("Todos")});
    rotuloStatus->setBuddy(cbStatusPesq);
    g->addWidget(rotuloStatus, linha, 0);
    g->addWidget(cbStatusPesq, linha++, 1);

    btnPesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnPesquisar->setAutoDefault(false);
    g->addWidget(btnPesquisar, linha++, 2);
    // After the last increment linha is the first free row; giving it the stretch keeps the
    // filters together at the top.
    g->setRowStretch(linha, 1);
    g->setColumnStretch(1, 1);
    ui::conecta(btnPesquisar, &QPushButton::clicked, this, [this] { emit pesquisar(); });
}

FiltroBancos PainelPesquisaBancos::filtro() const
{
    FiltroBancos f;
    f.codigo = edtCodigoPesq->text().trimmed();
    f.nome = edtNomePesq->text().trimmed();
    f.conta = edtContaPesq->text().trimmed();
    f.unidade = dadoAtual(cbUnidadePesq);
    f.soGerenciadorBoleto = chkGerBoletoPesq->isChecked();
    f.banco = cbBancoPesq->currentData().toInt();
    // isHidden() tells only whether the panel itself was hidden. isVisible() would also be false
    // while another tab is in front, and the three filters would be dropped. With the panel hidden
    // they keep the defaults of FiltroBancos.
    if (!pnlMoedasPesq->isHidden()) {
        f.moeda = dadoAtual(cbMoedaPesq);
        f.cliente = edtClientePesq->text().trimmed();
        f.advogado = edtAdvogadoPesq->text().trimmed();
    }
    f.status = cbStatusPesq->currentText();
    return f;
}

} // namespace lavrix::payables
