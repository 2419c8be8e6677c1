/*
 * Lets the user build a sort order for each of six report sections and hands the chosen columns to
 * the caller. The constructor creates the sections from a table, and defineCampos supplies the
 * fields that the combo offers. Adding, removing and clearing change two parallel lists in the
 * same step: the visible one shows captions, the hidden one holds the column names that colunas
 * returns. Row n of one must describe row n of the other.
 */
#include "reports/screens/painelordenacao.h"

#include "platform/ui/handlerguard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::reports {

namespace {

struct DefinicaoSecaoOrdem {
    const char* titulo;
    const char* sufixo;
    VisaoRelatorio visao;
};

// The constructor casts the row index to SecaoOrdenacao, so the rows must follow the order of that
// enum. A new section needs a row here, an enum value, a larger m_secoes and a higher loop limit.
const DefinicaoSecaoOrdem kSecoesOrdem[] = {
    {"Pastas/Processos", "Pasta", VisaoRelatorio::Pastas},
    {"Movimentações", "Mov", VisaoRelatorio::Movimentacoes},
    {"Objetos", "Obj", VisaoRelatorio::Objetos},
    {"Distribuições", "Dist", VisaoRelatorio::Distribuicoes},
    {"Litis consórcio", "Litis", VisaoRelatorio::Litisconsortes},
    {"Não-clientes", "Naocli", VisaoRelatorio::NaoClientes},
};

} // namespace

PainelOrdenacao::PainelOrdenacao(QWidget* parent) : QWidget(parent)
{
    auto* grade = new QGridLayout(this);
    // Example: i = 4 is the Litis section, placed in row 1, column 1, with controls such as
    // "cbxOrdemLitis", "btnAdicionaLitis" and "lstOrdemLitis".
    for (int i = 0; i < 6; ++i) {
        const DefinicaoSecaoOrdem& d = kSecoesOrdem[i];
        const QString sufixo = QString::fromLatin1(d.sufixo);
        const auto s = SecaoOrdenacao(i);
        Secao& sec = secao(s);
        sec.visao = d.visao;
        sec.grupo = new QGroupBox(QString::fromUtf8(d.titulo), this);
        sec.grupo->setObjectName(QStringLiteral("grpOrdem") + sufixo);
        auto* v = new QVBoxLayout(sec.grupo);
        if (s == SecaoOrdenacao::NaoClientes) {
            m_rotuloNaoClientes = new QLabel(QStringLiteral("Não-clientes"), sec.grupo);
            m_rotuloNaoClientes->setObjectName(QStringLiteral("Label80"));
            v->addWidget(m_rotuloNaoClientes);
        }
        sec.combo = new QComboBox(sec.grupo);
        sec.combo->setObjectName(QStringLiteral("cbxOrdem") + sufixo);
        v->addWidget(sec.combo);
        auto* h = new QHBoxLayout;
        // The lambda borrows the loop's locals by reference because it runs only during
        // construction. The actions passed to it outlive the loop, so they capture `s` by value.
        const auto botao = [&](const char* prefixo, const char* texto, auto acao) {
            auto* b = new QPushButton(QString::fromUtf8(texto), sec.grupo);
            b->setObjectName(QString::fromLatin1(prefixo) + sufixo);
            ui::conecta(b, &QPushButton::clicked, this, acao);
            h->addWidget(b);
        };
        botao("btnAdiciona", "Adicionar", [this, s] { AdicionaOrdem(s); });
        botao("btnRemove", "Remover", [this, s] { remove(s); });
        botao("btnLimpa", "Limpar", [this, s] { limpa(s); });
        v->addLayout(h);
        sec.visivel = new QListWidget(sec.grupo);
        sec.visivel->setObjectName(QStringLiteral("lstOrdem") + sufixo);
        v->addWidget(sec.visivel);
        sec.oculta = new QListWidget(sec.grupo);
        // The hidden list is named after the visible one plus "Campo", which keeps the two apart
        // in listasVisiveis and listasColunas.
        sec.oculta->setObjectName(QStringLiteral("lstOrdem") + sufixo + QStringLiteral("Campo"));
        sec.oculta->hide();
        grade->addWidget(sec.grupo, i / 3, i % 3);
    }
}

void PainelOrdenacao::defineCampos(SecaoOrdenacao s, const QList<TFiltro>& campos)
{
    Secao& sec = secao(s);
    sec.campos = campos;
    sec.combo->addItems(rotulosOrdenaveis(campos));
    // A combo selects its first entry when filled; -1 undoes that, so nothing counts as chosen
    // until the user picks a field.
    sec.combo->setCurrentIndex(-1);
}

QStringList PainelOrdenacao::colunas(SecaoOrdenacao s) const
{
    QStringList r;
    const QListWidget* l = secao(s).oculta;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

void PainelOrdenacao::mostraNaoClientes(bool mostra) { secao(SecaoOrdenacao::NaoClientes).grupo->setVisible(mostra); }

QStringList PainelOrdenacao::listasVisiveis() const
{
    QStringList r;
    for (const Secao& s : m_secoes) r << s.visivel->objectName();
    return r;
}

QList<QPair<QString, VisaoRelatorio>> PainelOrdenacao::listasColunas() const
{
    QList<QPair<QString, VisaoRelatorio>> r;
    for (const Secao& s : m_secoes) r << qMakePair(s.oculta->objectName(), s.visao);
    return r;
}

void PainelOrdenacao::AdicionaOrdem(SecaoOrdenacao s)
{
    Secao& sec = secao(s);
    const QString texto = sec.combo->currentIndex() < 0 ? QString() : sec.combo->currentText();
    // The qualified name is the rule function, which the method of the same name would otherwise
    // hide. Each item it returns adds one row to both lists, so their rows stay aligned however
    // many come back.
    for (const ItemOrdem& i : reports::AdicionaOrdem(sec.campos, texto)) {
        sec.oculta->addItem(i.campo);
        sec.visivel->addItem(i.rotulo);
    }
}

void PainelOrdenacao::remove(SecaoOrdenacao s)
{
    Secao& sec = secao(s);
    const int i = sec.visivel->currentRow();
    if (i < 0) return;
    // takeItem hands the item over to the caller, so it must be deleted here. The same row then
    // leaves the hidden list, which keeps the pairs together.
    delete sec.visivel->takeItem(i);
    if (i < sec.oculta->count()) delete sec.oculta->takeItem(i);
}

void PainelOrdenacao::limpa(SecaoOrdenacao s)
{
    secao(s).visivel->clear();
    secao(s).oculta->clear();
}

} // namespace lavrix::reports
