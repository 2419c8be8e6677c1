/*
 * Bundles the invoice grid, the order combo and two callbacks into one object, forwarding
 * selection, filtering and refresh to them without owning the widgets.
 */
#include "invoices/screens/registronfsenotaf.h"

#include "ui_common/grids/bindgrid.h"

#include <QComboBox>
#include <QItemSelectionModel>

namespace lavrix::invoices {

RegistroNFSeNotaF::RegistroNFSeNotaF(db::RecordSet* notas, ui_common::Grid* grade, QComboBox* ordem,
                                     std::function<void(int cidade)> filtra, std::function<void()> atualiza)
    : m_notas(notas), m_grade(grade), m_ordem(ordem), m_filtra(std::move(filtra)), m_atualiza(std::move(atualiza))
{
}

QList<int> RegistroNFSeNotaF::selecionadas() const { return ui_common::linhasSelecionadas(m_grade); }

void RegistroNFSeNotaF::seleciona(const QList<int>& linhas)
{
    ui_common::selecionaLinhas(m_grade, linhas);
}

// A combo with nothing selected answers -1, which becomes 0, the first order.
int RegistroNFSeNotaF::ordemImpressao() const { return std::max(0, m_ordem->currentIndex()); }

void RegistroNFSeNotaF::filtraCidade(int cidade)
{
    // The callback may be left empty; calling an empty std::function would throw.
    if (m_filtra) m_filtra(cidade);
}

void RegistroNFSeNotaF::atualiza()
{
    if (m_atualiza) m_atualiza();
}

} // namespace lavrix::invoices
