/*
 * Lets the user edit one report section through the panel and writes each change straight into the
 * SecaoModelo last given to mostra, so there is no apply step. mostra lists the available fields
 * and calls preencheCampos, which rebuilds the printed list and has campoEscolhido load the
 * selected field into the editors; alteraCampo carries edits the other way. A row number in
 * lstCampos is also the index into the section's campos, so the two must keep the same order.
 * m_carregando is raised while code fills the widgets, so that their signals are not taken for
 * user edits.
 */
#include "reports/screens/painelsecaomodelo.h"

#include "platform/ui/handlerguard.h"
#include "reports/rules/arquivomodelo.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::reports {

namespace {
QString tps(const char* t) { return QString::fromUtf8(t); }

template <typename W>
W* nomeiaPainelSecao(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}
} // namespace

// The catalogues are kept by reference and must outlive the panel. Until mostra is called m_secao
// is null, and the handlers that would write to a section test for that.
PainelSecaoModelo::PainelSecaoModelo(const CatalogosRelatorio& catalogos, QWidget* parent) : QWidget(parent), m_catalogos(catalogos)
{
    setObjectName(tps("pnlSecaoModelo"));
    auto* g = new QGridLayout(this);
    chbExibirSecao = nomeiaPainelSecao(new QCheckBox(tps("Imprimir esta seção"), this), "chbExibirSecao");
    g->addWidget(chbExibirSecao, 0, 0, 1, 3);
    g->addWidget(new QLabel(tps("Campos disponíveis"), this), 1, 0);
    g->addWidget(new QLabel(tps("Campos impressos"), this), 1, 2);
    lstDisponiveis = nomeiaPainelSecao(new QListWidget(this), "lstDisponiveis");
    lstCampos = nomeiaPainelSecao(new QListWidget(this), "lstCampos");
    g->addWidget(lstDisponiveis, 2, 0);
    g->addWidget(lstCampos, 2, 2);
    auto* botoes = new QVBoxLayout;
    btnAdicionar = nomeiaPainelSecao(new QPushButton(tps("Adicionar >"), this), "btnAdicionar");
    btnRemover = nomeiaPainelSecao(new QPushButton(tps("< Remover"), this), "btnRemover");
    btnSubir = nomeiaPainelSecao(new QPushButton(tps("Subir"), this), "btnSubir");
    btnDescer = nomeiaPainelSecao(new QPushButton(tps("Descer"), this), "btnDescer");
    botoes->addStretch(1);
    for (QPushButton* b : {btnAdicionar, btnRemover, btnSubir, btnDescer}) botoes->addWidget(b);
    botoes->addStretch(1);
    g->addLayout(botoes, 2, 1);
    auto* f = new QFormLayout;
    edtLegenda = nomeiaPainelSecao(new QLineEdit(this), "edtLegenda");
    edtLegenda->setMaxLength(200);
    spnLargura = nomeiaPainelSecao(new QDoubleSpinBox(this), "spnLargura");
    // A stored width outside 3 to 400 is shown at the nearest limit. As alteraCampo writes all
    // three editors together, the next edit of the caption stores that limit too: a width of 2
    // becomes 3.
    spnLargura->setRange(3, 400);
    spnLargura->setDecimals(1);
    spnLargura->setSuffix(tps(" mm"));
    chbSoma = nomeiaPainelSecao(new QCheckBox(tps("Somar"), this), "chbSoma");
    f->addRow(tps("Legenda:"), edtLegenda);
    f->addRow(tps("Largura:"), spnLargura);
    f->addRow(QString(), chbSoma);
    g->addLayout(f, 3, 2);

    ui::conecta(chbExibirSecao, &QCheckBox::toggled, this, [this](bool on) {
        if (m_secao && !m_carregando) m_secao->exibir = on;
    });
    ui::conecta(btnAdicionar, &QPushButton::clicked, this, [this] { btnAdicionarClick(); });
    ui::conecta(lstDisponiveis, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { btnAdicionarClick(); });
    ui::conecta(btnRemover, &QPushButton::clicked, this, [this] { btnRemoverClick(); });
    ui::conecta(btnSubir, &QPushButton::clicked, this, [this] { moveCampo(-1); });
    ui::conecta(btnDescer, &QPushButton::clicked, this, [this] { moveCampo(1); });
    ui::conecta(lstCampos, &QListWidget::currentRowChanged, this, [this](int) { campoEscolhido(); });
    ui::conecta(edtLegenda, &QLineEdit::textEdited, this, [this](const QString&) { alteraCampo(); });
    ui::conecta(spnLargura, &QDoubleSpinBox::valueChanged, this, [this](double) { alteraCampo(); });
    ui::conecta(chbSoma, &QCheckBox::toggled, this, [this](bool) { alteraCampo(); });
}

// The section is neither copied nor owned, so it must stay alive until the next call. Null
// detaches the panel: both lists end up empty and the field editors disabled.
void PainelSecaoModelo::mostra(SecaoModelo* secao)
{
    m_secao = secao;
    m_carregando = true;
    lstDisponiveis->clear();
    m_colunas = secao ? camposDaSecao(secao->nome, m_catalogos) : QList<ColunaConjunto>{};
    for (const ColunaConjunto& c : m_colunas) {
        // A null section leaves m_colunas empty, so the loop body can use secao without a test.
        auto* item = new QListWidgetItem(legendaPadraoCampo(secao->nome, c.nome, m_catalogos) + tps(" (") + c.nome + tps(")"));
        item->setData(Qt::UserRole, c.nome);
        lstDisponiveis->addItem(item);
    }
    chbExibirSecao->setChecked(secao && secao->exibir);
    m_carregando = false;
    preencheCampos(0);
}

void PainelSecaoModelo::preencheCampos(int atual)
{
    m_carregando = true;
    lstCampos->clear();
    if (m_secao)
        for (const CampoModelo& c : m_secao->campos) lstCampos->addItem(legendaCampo(m_secao->nome, c, m_catalogos));
    m_carregando = false;
    // The wanted row is clamped because the list may have shrunk: removing row 2 of three asks for
    // row 2 again, and with two rows left this selects row 1. An empty list gets -1.
    lstCampos->setCurrentRow(lstCampos->count() ? std::clamp(atual, 0, lstCampos->count() - 1) : -1);
    // Called directly because setCurrentRow emits nothing when the row does not change, as when an
    // empty list stays at -1. If the signal did come, loading the same field twice does no harm.
    campoEscolhido();
}

void PainelSecaoModelo::campoEscolhido()
{
    if (m_carregando) return;
    const int i = lstCampos->currentRow();
    const bool ha = m_secao && i >= 0 && i < m_secao->campos.size();
    // Without the flag, setValue would enter alteraCampo halfway through the loading and store the
    // previous field's sum tick in this one.
    m_carregando = true;
    edtLegenda->setEnabled(ha);
    spnLargura->setEnabled(ha);
    chbSoma->setEnabled(ha);
    if (ha) {
        const CampoModelo& c = m_secao->campos[i];
        edtLegenda->setText(legendaCampo(m_secao->nome, c, m_catalogos));
        spnLargura->setValue(c.largura);
        chbSoma->setChecked(c.soma);
    } else {
        edtLegenda->clear();
        chbSoma->setChecked(false);
    }
    m_carregando = false;
}

void PainelSecaoModelo::alteraCampo()
{
    if (m_carregando || !m_secao) return;
    const int i = lstCampos->currentRow();
    if (i < 0 || i >= m_secao->campos.size()) return;
    CampoModelo& c = m_secao->campos[i];
    // A caption equal to the standard one is kept as "none", so that the
    // installation's captions still reach it.
    const QString padrao = legendaPadraoCampo(m_secao->nome, c.campo, m_catalogos);
    c.legenda = edtLegenda->text() == padrao ? QString() : edtLegenda->text();
    c.largura = spnLargura->value();
    c.soma = chbSoma->isChecked();
    m_carregando = true;
    // Just this row's text is refreshed. A full preencheCampos would reload the caption editor and
    // move its cursor while the user is typing.
    lstCampos->item(i)->setText(legendaCampo(m_secao->nome, c, m_catalogos));
    m_carregando = false;
}

void PainelSecaoModelo::btnAdicionarClick()
{
    if (!m_secao) return;
    const QListWidgetItem* item = lstDisponiveis->currentItem();
    if (!item) return;
    const QString nome = item->data(Qt::UserRole).toString();
    char tipo = 'T';
    for (const ColunaConjunto& c : m_colunas)
        if (c.nome == nome) tipo = c.tipoColuna;
    // Nothing stops a field from being added twice. The empty caption means the standard one, and
    // the type letter found above, or T when no column matches, decides the starting width.
    m_secao->campos << CampoModelo{nome, {}, larguraPadraoCampo(tipo), false};
    preencheCampos(int(m_secao->campos.size()) - 1);
}

void PainelSecaoModelo::btnRemoverClick()
{
    const int i = lstCampos->currentRow();
    if (!m_secao || i < 0 || i >= m_secao->campos.size()) return;
    m_secao->campos.removeAt(i);
    preencheCampos(i);
}

// A step of -1 moves the field up and 1 moves it down. Moves past either end are ignored, and the
// selection follows the field so that the button can be pressed repeatedly.
void PainelSecaoModelo::moveCampo(int passo)
{
    const int i = lstCampos->currentRow();
    const int j = i + passo;
    if (!m_secao || i < 0 || j < 0 || j >= m_secao->campos.size()) return;
    m_secao->campos.swapItemsAt(i, j);
    preencheCampos(j);
}

} // namespace lavrix::reports
