/*
 * Turns the controls of a filter screen into rows and writes stored rows back into them. Both
 * directions walk the same list of named controls and classify them with the same type string, so
 * a row finds its control again by name and type together. Collecting only reads the controls.
 * Applying touches just the controls that a row names, which is why the restorer clears the owner
 * before it applies the rows. The direct filters come last, and not for the Financeiro family.
 */
#include "reports/screens/controlesfiltro.h"

#include "core/session.h"
#include "reports/rules/regrasfiltrossalvos.h"
#include "ui_common/grids/grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSet>
#include <QVariant>

namespace lavrix::reports {

namespace {

using core::FamiliaFiltro;

const char* const kTipoFiltro = "tipoFiltro";

// The kind written in a row and compared again on restore. The property is read first because a
// radio group is marked on its container, which none of the casts would recognise. A combo counts
// as a lookup only when marked so; a line edit with an input mask becomes "TMaskEdit". An empty
// result means the widget is no filter control.
QString tipoDoControleFiltro(QWidget* w)
{
    const QString marcado = w->property(kTipoFiltro).toString();
    if (marcado == QLatin1String("TRadioGroup")) return marcado;
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->inputMask().isEmpty() ? QStringLiteral("TEdit") : QStringLiteral("TMaskEdit");
    if (qobject_cast<QComboBox*>(w))
        return marcado == QLatin1String("TDBLookupComboBox") ? marcado : QStringLiteral("TComboBox");
    if (qobject_cast<QCheckBox*>(w)) return QStringLiteral("TCheckBox");
    if (qobject_cast<QListWidget*>(w)) return QStringLiteral("TListBox");
    return {};
}

// A radio index is a position in this list. Saving and restoring both use it, so adding or
// reordering buttons in a group changes what a stored index selects.
QList<QRadioButton*> botoesDoGrupoFiltro(QWidget* grupo) { return grupo->findChildren<QRadioButton*>(); }

bool dentroDeGradeFiltro(QWidget* w, QWidget* tela)
{
    // Stops at the screen itself, so a grid further out that happens to hold the screen does not
    // count.
    for (QWidget* p = w->parentWidget(); p && p != tela; p = p->parentWidget())
        if (qobject_cast<ui_common::Grid*>(p)) return true;
    return false;
}

// The owner's controls by name, in component order (Qt's own inner
// controls, "qt_..." and unnamed ones, and a grid's own editors left out).
QList<QWidget*> controlesDoDonoFiltro(QWidget* tela)
{
    QList<QWidget*> r;
    for (QWidget* w : tela->findChildren<QWidget*>()) {
        const QString nome = w->objectName();
        if (nome.isEmpty() || nome.startsWith(QLatin1String("qt_")) || dentroDeGradeFiltro(w, tela)) continue;
        if (!tipoDoControleFiltro(w).isEmpty()) r << w;
    }
    return r;
}

// Names of both kinds of list the owner declares, the free-text ones and the column ones. A list
// box outside this set is not saved.
QSet<QString> listasDoDonoFiltro(const ui_common::DonoFiltroRelatorio& dono)
{
    QSet<QString> r;
    for (const QString& l : dono.listasTexto()) r.insert(l);
    for (const ui_common::ListaColunasFiltro& l : dono.listasColunas()) r.insert(l.nome);
    return r;
}

} // namespace

QList<ControleFiltro> ColetaControlesFiltro(ui_common::DonoFiltroRelatorio& dono)
{
    const FamiliaFiltro familia = dono.familiaFiltro();
    const QSet<QString> listas = listasDoDonoFiltro(dono);
    QList<ControleFiltro> r;
    for (QWidget* w : controlesDoDonoFiltro(dono.telaFiltros())) {
        const QString tipo = tipoDoControleFiltro(w);
        const QString nome = w->objectName();
        // The family's own rule comes before any value is read, so a refused control leaves no
        // row.
        if (!ControleGravadoFiltro(familia, tipo, nome)) continue;
        if (tipo == QLatin1String("TEdit")) {
            const QString texto = static_cast<QLineEdit*>(w)->text();
            // An empty edit writes no row; on restore it keeps what the clearing left in it.
            if (!texto.isEmpty()) r << ControleFiltro{tipo, nome, texto, 0};
        } else if (tipo == QLatin1String("TMaskEdit")) {
            // Written even when blank. With a mask such as 99/99/9999 the text keeps its
            // separators, so a blank field reads "//" and not an empty text.
            r << ControleFiltro{tipo, nome, static_cast<QLineEdit*>(w)->text(), 0};
        } else if (tipo == QLatin1String("TDBLookupComboBox")) {
            const QVariant chave = static_cast<QComboBox*>(w)->currentData();
            // The key is stored, not the position, so the choice survives a list that is loaded in
            // another order. With nothing selected the data is invalid and no row is written.
            if (chave.isValid() && !chave.isNull()) r << ControleFiltro{tipo, nome, chave.toString(), 0};
        } else if (tipo == QLatin1String("TComboBox")) {
            // A plain combo stores its position, -1 when nothing is selected.
            r << ControleFiltro{tipo, nome, QString(), static_cast<QComboBox*>(w)->currentIndex()};
        } else if (tipo == QLatin1String("TCheckBox")) {
            r << ControleFiltro{tipo, nome, QString(), static_cast<QCheckBox*>(w)->isChecked() ? 1 : 0};
        } else if (tipo == QLatin1String("TRadioGroup")) {
            int indice = -1;
            const QList<QRadioButton*> botoes = botoesDoGrupoFiltro(w);
            for (int i = 0; i < botoes.size(); ++i)
                if (botoes[i]->isChecked()) indice = i;
            // Groups whose index is not kept are written as 0, which checks the first button on
            // restore. A kept group with no button checked gives -1, which the restore passes
            // over.
            r << ControleFiltro{tipo, nome, QString(), RadioGuardaIndiceFiltro(familia, nome) ? indice : 0};
        } else if (tipo == QLatin1String("TListBox") && FamiliaGuardaListas(familia) && listas.contains(nome)) {
            auto* lista = static_cast<QListWidget*>(w);
            // One row for each item, all under the list's name and in list order; the restore
            // appends them one by one.
            for (int i = 0; i < lista->count(); ++i) r << ControleFiltro{tipo, nome, lista->item(i)->text(), 0};
        }
    }
    return r;
}

// Rows are applied in the order given. A row whose control no longer exists, or is now of another
// type, is skipped. List rows are appended, so applying the same rows twice without clearing
// doubles the items.
void AplicaControlesFiltro(ui_common::DonoFiltroRelatorio& dono, const QList<ControleFiltro>& controles)
{
    const FamiliaFiltro familia = dono.familiaFiltro();
    const bool estatistica = familia == FamiliaFiltro::Estatistica;
    const QStringList texto = dono.listasTexto();
    QHash<QString, QString> visaoDasColunas;
    for (const ui_common::ListaColunasFiltro& l : dono.listasColunas()) visaoDasColunas.insert(l.nome, l.visao);

    QHash<QString, QWidget*> porNome;
    // The first control with a name wins; a plain insert would let a later one replace it.
    for (QWidget* w : controlesDoDonoFiltro(dono.telaFiltros()))
        if (!porNome.contains(w->objectName())) porNome.insert(w->objectName(), w);

    for (const ControleFiltro& c : controles) {
        QWidget* w = porNome.value(c.nome);
        if (!w || tipoDoControleFiltro(w) != c.tipo) continue;
        // The enabled state is read when each row is reached, so it reflects changes made by the
        // rows applied before it.
        if (estatistica && !w->isEnabled()) continue;
        if (c.tipo == QLatin1String("TEdit") || c.tipo == QLatin1String("TMaskEdit")) {
            static_cast<QLineEdit*>(w)->setText(c.texto);
        } else if (c.tipo == QLatin1String("TDBLookupComboBox")) {
            auto* combo = static_cast<QComboBox*>(w);
            // Keys are compared as text, as they were saved: a numeric key 7 was stored as "7" and
            // matches an item whose data reads "7". The first match ends the search; without one,
            // -1 leaves the combo with no selection.
            int achado = -1;
            for (int i = 0; i < combo->count() && achado < 0; ++i)
                if (combo->itemData(i).toString() == c.texto) achado = i;
            combo->setCurrentIndex(achado);
        } else if (c.tipo == QLatin1String("TComboBox")) {
            auto* combo = static_cast<QComboBox*>(w);
            // A position outside the current list selects nothing: a stored 5 in a combo of 4
            // items becomes -1.
            combo->setCurrentIndex(c.indice >= 0 && c.indice < combo->count() ? c.indice : -1);
        } else if (c.tipo == QLatin1String("TCheckBox")) {
            static_cast<QCheckBox*>(w)->setChecked(c.indice == 1);
        } else if (c.tipo == QLatin1String("TRadioGroup")) {
            const QList<QRadioButton*> botoes = botoesDoGrupoFiltro(w);
            // An index of -1 or past the last button leaves the group as it was.
            if (c.indice >= 0 && c.indice < botoes.size()) botoes[c.indice]->setChecked(true);
        } else if (c.tipo == QLatin1String("TListBox")) {
            // The statistics family does not refill "C_Agrupa" from the rows, even though it may
            // keep lists.
            if (!FamiliaGuardaListas(familia) || (estatistica && c.nome == QLatin1String("C_Agrupa"))) continue;
            auto* lista = static_cast<QListWidget*>(w);
            if (texto.contains(c.nome)) {
                lista->addItem(c.texto);
            } else if (const auto visao = visaoDasColunas.constFind(c.nome); visao != visaoDasColunas.cend()) {
                // A column is looked up in the catalogue of its list's view and added as the
                // catalogue returns it; a column not found there is dropped.
                if (const std::optional<QString> coluna = ColunaCatalogoFiltro(*visao, c.texto)) lista->addItem(*coluna);
            }
            // Any other list (an older filter's hidden SQL lists) stays empty.
        }
    }
}

QString RestauradorFiltros::restaura(ui_common::DonoFiltroRelatorio& dono, int numero)
{
    // Clearing has to come first: blank edits and unselected lookups have no rows, so old values
    // would otherwise stay beside the restored ones, and the lists would grow.
    dono.LimpaFiltro();
    db::Database& d = core::database();
    const FamiliaFiltro familia = dono.familiaFiltro();
    const QString nome = NomeFiltro(d, familia, numero);
    AplicaControlesFiltro(dono, LeControlesFiltro(d, familia, numero));
    if (familia != FamiliaFiltro::Financeiro) {
        QHash<QString, QString> visaoDaLista;
        for (const ui_common::ListaFiltroDireto& l : dono.filtrosDiretos()) visaoDaLista.insert(l.nome, l.visao);
        // The stored direct filters are checked against the view of each list before the owner
        // receives them. An owner that declares no direct lists is not called.
        if (!visaoDaLista.isEmpty()) dono.restauraFiltrosDiretos(ConfereFiltrosDiretos(LeFiltrosDiretos(d, numero), visaoDaLista));
    }
    return nome;
}

} // namespace lavrix::reports
