/*
 * Builds the search form and turns what is typed and chosen in it into a FiltroPesquisaGed; it
 * runs no search itself. The constructor creates the fields with the two look-ups still empty, so
 * carregaListas has to supply units and users before either can narrow a search. preencheFiltro
 * then reads the widgets at the moment it is called and keeps nothing between calls. The content
 * field counts only after mostraConteudo has switched it on.
 */
#include "documents/screens/painelpesquisaged.h"

#include "documents/rules/nomesged.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/listarestrita.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::documents {

namespace {

// Hands back the same pointer with its own type, so a widget can be created, named and assigned to
// its member in one expression.
template <class W>
W* nomeadoPesquisaGed(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

} // namespace

QString AjudaGridSimplificadoGed()
{
    return QStringLiteral("Ao ativar esta opção, a pesquisa será realizada de forma mais rápida, porém o grid perderá "
                          "todas suas funcionalidades como : \r1 - Ordenação\r2 - Filtros\r3 - Personalização");
}

PainelPesquisaGed::PainelPesquisaGed(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlPesquisaGed"));
    auto* g = new QGridLayout(this);
    int l = 0;
    // Adds one labelled row and moves the shared row counter l on. Without an extra widget the
    // field spans columns 1 and 2; with one, such as a clear button, it keeps column 1 and the
    // extra takes column 2. The label is returned for callers that need to hide or rename it
    // later.
    auto linha = [&](const QString& rotulo, QWidget* w, QWidget* extra = nullptr) {
        auto* r = new QLabel(rotulo, this);
        g->addWidget(r, l, 0);
        g->addWidget(w, l, 1, 1, extra ? 1 : 2);
        if (extra) g->addWidget(extra, l, 2);
        ++l;
        return r;
    };
    edtNumero = nomeadoPesquisaGed(new QLineEdit(this), "edtNumero");
    linha(QStringLiteral("Número"), edtNumero);
    edtNome = nomeadoPesquisaGed(new QLineEdit(this), "edtNome");
    linha(QStringLiteral("Nome que contenha"), edtNome);
    edtDescricao = nomeadoPesquisaGed(new QLineEdit(this), "edtDescricaoPesquisa");
    linha(QStringLiteral("Descrição que contenha"), edtDescricao);

    chkUsarDatas = nomeadoPesquisaGed(new QCheckBox(QStringLiteral("Usar datas"), this), "chkUsarDatas");
    g->addWidget(chkUsarDatas, l, 0);
    auto* datas = new QWidget(this);
    auto* dl = new QHBoxLayout(datas);
    dl->setContentsMargins(0, 0, 0, 0);
    edtInicio = nomeadoPesquisaGed(new QDateEdit(QDate::currentDate(), datas), "edtInicio");
    edtFim = nomeadoPesquisaGed(new QDateEdit(QDate::currentDate(), datas), "edtFim");
    // Both dates start hidden to match the unchecked box, since the toggled handler below runs
    // only on a change.
    for (QDateEdit* d : {edtInicio, edtFim}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        d->hide();
    }
    dl->addWidget(new QLabel(QStringLiteral("Início"), datas));
    dl->addWidget(edtInicio);
    dl->addWidget(new QLabel(QStringLiteral("Fim"), datas));
    dl->addWidget(edtFim);
    g->addWidget(datas, l++, 1, 1, 2);
    ui::conecta(chkUsarDatas, &QCheckBox::toggled, this, [this](bool on) {
        edtInicio->setVisible(on);
        edtFim->setVisible(on);
    });

    auto* unidades = new ui_common::ListaRestrita(this);
    ui_common::restringeUnidadesAtivas(unidades);
    cbUnidade = nomeadoPesquisaGed(static_cast<QComboBox*>(unidades), "cbUnidade");
    btnLimpaUnidade = nomeadoPesquisaGed(new QPushButton(QStringLiteral("X"), this), "btnLimpaUnidade");
    linha(QStringLiteral("Unidade"), cbUnidade, btnLimpaUnidade);
    cbResponsavel = nomeadoPesquisaGed(new QComboBox(this), "cbResponsavel");
    btnLimpaResponsavel = nomeadoPesquisaGed(new QPushButton(QStringLiteral("X"), this), "btnLimpaResponsavel");
    linha(QStringLiteral("Responsável"), cbResponsavel, btnLimpaResponsavel);
    // Row 0 is the blank entry that carregaListas puts first, and its data reads as an empty
    // string, so clearing means selecting it. The same holds for the responsible one.
    ui::conecta(btnLimpaUnidade, &QPushButton::clicked, this, [this] { cbUnidade->setCurrentIndex(0); });
    ui::conecta(btnLimpaResponsavel, &QPushButton::clicked, this, [this] { cbResponsavel->setCurrentIndex(0); });

    edtConteudo = nomeadoPesquisaGed(new QLineEdit(this), "edtConteudo");
    edtConteudo->setToolTip(QStringLiteral("(Apenas para documentos do Word que já passaram por check-in)"));
    lblConteudo = linha(QStringLiteral("Conteúdo que contenha: "), edtConteudo);
    lblConteudo->setObjectName(QStringLiteral("lblConteudo"));
    lblConteudo->setToolTip(edtConteudo->toolTip());

    cbStatus = nomeadoPesquisaGed(new QComboBox(this), "cbStatus");
    cbStatus->addItems(StatusPesquisaGed());
    linha(QStringLiteral("Status do Arquivo"), cbStatus);
    cbOrdem = nomeadoPesquisaGed(new QComboBox(this), "cbOrdem");
    cbOrdem->addItems({QStringLiteral("Data crescente"), QStringLiteral("Data decrescente")});
    // Newest first is the starting order; preencheFiltro tests for this same index 1, so the two
    // entries must not swap places.
    cbOrdem->setCurrentIndex(1);
    linha(QStringLiteral("Ordem"), cbOrdem);

    chkGridSimplificado = nomeadoPesquisaGed(new QCheckBox(QStringLiteral("Grid simplificado"), this), "chkGridSimplificado");
    btnAjudaGrid = nomeadoPesquisaGed(new QPushButton(QStringLiteral("?"), this), "btnAjudaGrid");
    btnAjudaGrid->setFixedWidth(24);
    g->addWidget(chkGridSimplificado, l, 0, 1, 2);
    g->addWidget(btnAjudaGrid, l++, 2);
    ui::conecta(btnAjudaGrid, &QPushButton::clicked, this, [] { ui::information(AjudaGridSimplificadoGed()); });
    // The row after the last field takes all the spare height, which keeps the fields together at
    // the top.
    g->setRowStretch(l, 1);
    mostraConteudo(false);
}

// Label and edit are switched together. Hiding the edit also takes its text out of the filter,
// though the text itself stays in the field.
void PainelPesquisaGed::mostraConteudo(bool on)
{
    lblConteudo->setVisible(on);
    edtConteudo->setVisible(on);
}

void PainelPesquisaGed::carregaListas(const QStringList& unidades, const QList<std::pair<QString, QString>>& usuarios)
{
    // The chosen unit is read before clear() discards it, then looked up again by its data. If it
    // is no longer in the new list, findData gives -1 and qMax turns that into row 0, the blank
    // one. The responsible user is not carried over and goes back to blank.
    const QString unidade = cbUnidade->currentData().toString();
    cbUnidade->clear();
    cbUnidade->addItem(QString());
    for (const QString& u : unidades) cbUnidade->addItem(u, u);
    cbUnidade->setCurrentIndex(qMax(0, cbUnidade->findData(unidade)));
    cbResponsavel->clear();
    cbResponsavel->addItem(QString(), QString());
    // The name is what the user sees, while the code travels as item data and is what the filter
    // receives.
    for (const auto& [codigo, nome] : usuarios) cbResponsavel->addItem(nome, codigo);
}

void PainelPesquisaGed::preencheFiltro(FiltroPesquisaGed& f) const
{
    f.numero = edtNumero->text().trimmed();
    f.nome = edtNome->text().trimmed();
    f.descricao = edtDescricao->text().trimmed();
    f.usarDatas = chkUsarDatas->isChecked();
    // Both dates are copied even while the box is unchecked, so whoever reads the filter must look
    // at usarDatas first.
    f.inicio = edtInicio->date();
    f.fim = edtFim->date();
    f.unidade = cbUnidade->currentData().toString();
    f.responsavel = cbResponsavel->currentData().toString();
    // isHidden() reports only an explicit hide. isVisible() would also be false while a parent is
    // not shown, for example on an inactive tab, and the typed content would be lost from the
    // filter.
    f.conteudo = !edtConteudo->isHidden() ? edtConteudo->text().trimmed() : QString();
    f.status = cbStatus->currentText();
    f.dataDecrescente = cbOrdem->currentIndex() == 1;
}

} // namespace lavrix::documents
