#include "ui_common/ajustelayout.h"

#include "platform/dataset/fieldlink.h"
#include "ui_common/grids/grid.h"
#include "ui_common/regrastela.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace lavrix::ui_common {

namespace ajustelayout_impl {

using T = AjusteTipo;

// The page property that keeps a renamed tab's designed caption.
constexpr const char* kLegendaAba = "legendaAba";

// One control, tab or grid column a row reaches.
struct Alvo {
    QWidget* controle = nullptr;
    QTabWidget* abas = nullptr; // with indice: a tab
    int indice = -1;
    Grid* grade = nullptr; // with indice: a column
};

// Hidden or locked by the component security rules: never shown or enabled here.
bool restrito(const QWidget* w)
{
    const int tag = tagDe(w);
    return tag == TagAbaOculta || tag == TagBloqueadoRegra ||
           tag == TagEntradaBloqueada;
}

QString legendaDe(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return {};
}

// The tab that shows a page, when the widget is one.
Alvo comoAba(QWidget* w)
{
    Alvo a;
    a.controle = w;
    if (QWidget* pilha = w->parentWidget())
        if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget())) {
            const int i = abas->indexOf(w);
            if (i >= 0) {
                a.abas = abas;
                a.indice = i;
            }
        }
    return a;
}

int colunaDe(const Grid* g, const QString& campo)
{
    for (int i = 0; i < g->columnCount(); ++i)
        if (g->column(i).field.compare(campo, Qt::CaseInsensitive) == 0) return i;
    return g->columnByName(campo);
}

QList<QWidget*> comNome(QWidget* raiz, const QString& nome)
{
    QList<QWidget*> r;
    if (raiz->objectName() == nome) r << raiz;
    r += raiz->findChildren<QWidget*>(nome);
    return r;
}

QList<Alvo> alvos(QWidget* tela, const QString& endereco)
{
    QList<Alvo> r;
    const int igual = endereco.indexOf(QLatin1Char('='));
    if (igual == 0 || (igual > 0 && endereco.at(igual - 1) == QLatin1Char('/'))) {
        const QString legenda = endereco.mid(igual + 1);
        QList<QWidget*> escopos = igual == 0 ? QList<QWidget*>{tela} : comNome(tela, endereco.left(igual - 1));
        for (QWidget* escopo : escopos) {
            for (QWidget* w : escopo->findChildren<QWidget*>()) {
                if (legendaDe(w) == legenda) r << Alvo{w};
                if (auto* abas = qobject_cast<QTabWidget*>(w))
                    for (int i = 0; i < abas->count(); ++i)
                        if (abas->tabText(i) == legenda) r << Alvo{abas->widget(i), abas, i};
            }
        }
        return r;
    }
    const int barra = endereco.indexOf(QLatin1Char('/'));
    if (barra > 0) {
        for (QWidget* escopo : comNome(tela, endereco.left(barra)))
            for (QWidget* w : escopo->findChildren<QWidget*>(endereco.mid(barra + 1))) r << comoAba(w);
        return r;
    }
    const int ponto = endereco.indexOf(QLatin1Char('.'));
    if (ponto > 0) {
        for (QWidget* w : comNome(tela, endereco.left(ponto)))
            if (auto* g = qobject_cast<Grid*>(w)) {
                const int c = colunaDe(g, endereco.mid(ponto + 1));
                if (c >= 0) r << Alvo{nullptr, nullptr, c, g};
            }
        return r;
    }
    for (QWidget* w : comNome(tela, endereco)) r << comoAba(w);
    return r;
}

void mostraAjuste(const Alvo& a, bool on)
{
    if (a.grade) {
        a.grade->setColumnVisible(a.indice, on);
    } else if (on && restrito(a.controle)) {
        return;
    } else if (a.abas) {
        a.abas->setTabVisible(a.indice, on);
    } else {
        a.controle->setVisible(on);
    }
}

void defineLegenda(const Alvo& a, const QString& texto)
{
    if (a.grade) {
        a.grade->updateColumn(a.indice, [&texto](GridColumn& c) { c.caption = texto; });
    } else if (a.abas) {
        QWidget* pagina = a.abas->widget(a.indice);
        if (!pagina->property(kLegendaAba).isValid()) pagina->setProperty(kLegendaAba, a.abas->tabText(a.indice));
        a.abas->setTabText(a.indice, texto);
    } else if (auto* l = qobject_cast<QLabel*>(a.controle)) {
        l->setText(texto);
    } else if (auto* b = qobject_cast<QAbstractButton*>(a.controle)) {
        b->setText(texto);
    } else if (auto* g = qobject_cast<QGroupBox*>(a.controle)) {
        g->setTitle(texto);
    }
}

// A combo's items (the chosen row kept by its text), or the radio buttons
// of a group captioned in their order, the ones left over hidden.
void defineItens(const Alvo& a, const QStringList& itens)
{
    if (auto* c = qobject_cast<QComboBox*>(a.controle)) {
        const QString atual = c->currentText();
        const QSignalBlocker bloqueio(c);
        c->clear();
        c->addItems(itens);
        c->setCurrentIndex(c->findText(atual));
        // A bound combo shows its record's value again.
        if (db::FieldLink* l = db::FieldLink::of(c)) l->refresh();
        return;
    }
    if (!a.controle) return;
    const QList<QAbstractButton*> botoes =
        a.controle->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 0; i < botoes.size(); ++i) {
        if (i < itens.size()) botoes[i]->setText(itens[i]);
        if (i >= itens.size() || !restrito(botoes[i])) botoes[i]->setVisible(i < itens.size());
    }
}

void aplica(const Alvo& a, const AjusteLayout& linha)
{
    const QString valor = QString::fromUtf8(linha.valor);
    switch (linha.tipo) {
    case T::Mostra: mostraAjuste(a, true); break;
    case T::Oculta: mostraAjuste(a, false); break;
    case T::Legenda: defineLegenda(a, valor); break;
    case T::Itens: defineItens(a, valor.split(QLatin1Char('|'))); break;
    case T::Posicao:
        if (a.grade) a.grade->moveColumn(a.indice, valor.toInt());
        break;
    case T::Habilita:
    case T::Desabilita: {
        QWidget* w = a.abas ? a.abas->widget(a.indice) : a.controle;
        if (!w || (linha.tipo == T::Habilita && restrito(w))) break;
        w->setEnabled(linha.tipo == T::Habilita);
        break;
    }
    case T::Dica:
        if (a.controle) a.controle->setToolTip(valor);
        break;
    case T::Marca:
        if (auto* c = qobject_cast<QAbstractButton*>(a.controle)) c->setChecked(true);
        break;
    }
}

} // namespace ajustelayout_impl

QString LegendaAba(const QTabWidget* abas, int indice)
{
    const QWidget* pagina = abas->widget(indice);
    const QVariant legenda = pagina ? pagina->property(ajustelayout_impl::kLegendaAba) : QVariant();
    return legenda.isValid() ? legenda.toString() : abas->tabText(indice);
}

void AplicaAjustes(QWidget* tela, const QString& perfil, const std::vector<AjusteLayout>& tabela)
{
    for (const AjusteLayout& linha : tabela) {
        if (!PerfilAbrange(QString::fromUtf8(linha.perfis), perfil)) continue;
        for (const ajustelayout_impl::Alvo& a : ajustelayout_impl::alvos(tela, QString::fromUtf8(linha.controle))) ajustelayout_impl::aplica(a, linha);
    }
}

} // namespace lavrix::ui_common
