/*
 * Fills a drop-down list from a query and keeps the user on rows its rule permits. The open list
 * filters with values fetched once per opening, while keys and wheel on the closed list let the
 * base class move first and then correct the row.
 */
#include "folders/search/panels/listapesquisa.h"

#include "core/session.h"
#include "platform/db/query.h"
#include "ui_common/telas.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QWheelEvent>

namespace lavrix::folders {

ListaPesquisa::ListaPesquisa(QWidget* parent) : ui_common::ListaRestrita(parent)
{
    // The rule is asked once each time the list drops down.
    setPreparo([this] { m_permitidos = regra ? regra() : std::nullopt; });
    setFiltro([this](int linha) {
        return linha <= 0 || !m_permitidos || m_permitidos->contains(itemData(linha).toString());
    });
    addItem(QString(), QVariant());
    setMinimumContentsLength(12);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

// The query must give the key first and the shown text second. The chosen key survives a reload:
// if key 7 moves to row 3, row 3 is selected; if it is gone, row 0.
void ListaPesquisa::carrega(const QString& sql)
{
    const QVariant atual = currentData();
    clear();
    addItem(QString(), QVariant());
    if (sql.isEmpty()) return;
    try {
        db::Query q = core::database().select(sql);
        while (q.next()) addItem(q.value(1).toString(), q.value(0));
    } catch (const std::exception&) {
        // The registry's table is not in this database: an empty list.
    }
    const int i = findData(atual);
    setCurrentIndex(i < 0 ? 0 : i);
}

bool ListaPesquisa::oferecido(int linha) const
{
    if (linha <= 0 || !regra) return true;
    const std::optional<QStringList> permitidos = regra();
    return !permitidos || permitidos->contains(itemData(linha).toString());
}

void ListaPesquisa::showPopup()
{
    if (largura == LarguraLista::Ajustada) ui_common::AjustaLarguraLookup(this);
    else if (largura == LarguraLista::Controle) view()->setMinimumWidth(width());
    ui_common::ListaRestrita::showPopup();
    if (aposAbrir) aposAbrir();
}

void ListaPesquisa::keyPressEvent(QKeyEvent* e)
{
    const int antes = currentIndex();
    ui_common::ListaRestrita::keyPressEvent(e);
    pulaNaoOferecidos(antes);
}

void ListaPesquisa::wheelEvent(QWheelEvent* e)
{
    const int antes = currentIndex();
    ui_common::ListaRestrita::wheelEvent(e);
    pulaNaoOferecidos(antes);
}

// With rows 2 and 5 permitted, moving down from 2 lands on 3 and goes on to 5; moving up ends at
// row 0 at the latest, which is always permitted. Moving down from 5 finds nothing and returns
// there.
void ListaPesquisa::pulaNaoOferecidos(int antes)
{
    const int agora = currentIndex();
    if (agora == antes || agora <= 0 || !regra) return;
    const std::optional<QStringList> permitidos = regra();
    if (!permitidos) return;
    const auto permitido = [&](int i) { return i == 0 || permitidos->contains(itemData(i).toString()); };
    if (permitido(agora)) return;
    const int passo = agora > antes ? 1 : -1;
    for (int i = agora + passo; i >= 0 && i < count(); i += passo)
        if (permitido(i)) {
            setCurrentIndex(i);
            // setCurrentIndex() does not emit activated, so it is emitted by hand to tell
            // listeners the final row.
            emit activated(i);
            return;
        }
    setCurrentIndex(antes);
    emit activated(antes);
}

} // namespace lavrix::folders
