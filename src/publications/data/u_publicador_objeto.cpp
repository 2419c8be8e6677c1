#include "publications/data/u_publicador_objeto.h"

#include <stdexcept>

namespace lavrix::publications {

TListaPublicadorItems& TListaPublicador::Add()
{
    m_itens.push_back(std::make_unique<TListaPublicadorItems>());
    return *m_itens.back();
}

TListaPublicadorItems& TListaPublicador::Items(int indice)
{
    if (indice < 0 || indice >= Count()) throw std::out_of_range("TListaPublicador::Items");
    return *m_itens[static_cast<std::size_t>(indice)];
}

const TListaPublicadorItems& TListaPublicador::Items(int indice) const
{
    if (indice < 0 || indice >= Count()) throw std::out_of_range("TListaPublicador::Items");
    return *m_itens[static_cast<std::size_t>(indice)];
}

} // namespace lavrix::publications
