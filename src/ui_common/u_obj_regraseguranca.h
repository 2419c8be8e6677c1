#pragma once
// The lists in which the logged user's component rules are held in memory:
// one item per registered control that has a rule for the user.
#include <QList>
#include <QString>

namespace lavrix::ui_common {

struct TListaRegraSegurancaItems {
    QString SecForm;       // the form's base name
    QString SecComponente; // the component's name
    QString SecTipo;       // kind of component
    bool SecaVisible = true;
    bool SecaEdit = true;
    bool SecaObrigatorio = false;
    int SecaTipo = 0;
    QString SecaConteudo;
    QString SecaLabel;     // replacement caption
    int IDForm = 0;        // the form's tag
};

class TListaRegraSeguranca {
public:
    // Appends a new item and returns it.
    TListaRegraSegurancaItems& Add()
    {
        m_itens.append(TListaRegraSegurancaItems());
        return m_itens.last();
    }
    const TListaRegraSegurancaItems& GetItem(int index) const { return m_itens.at(index); }
    int Count() const { return int(m_itens.size()); }
    const QList<TListaRegraSegurancaItems>& itens() const { return m_itens; }

private:
    QList<TListaRegraSegurancaItems> m_itens;
};

} // namespace lavrix::ui_common
