#pragma once
// The group "Condições de Faturamento" of the minimum-billing tab: the five
// lists a rule is restricted to (cost sectors, project types, cities,
// states, courts), each with its "Adicionar" button (the picker in
// multi-selection mode) and its deleting partner.
#include "contracts/data/fatminimo.h"

#include <QGroupBox>
#include <functional>

class QPushButton;
class QTableWidget;

namespace lavrix::contracts {

class PainelCondicoesFatMinimo : public QGroupBox {
    Q_OBJECT
public:
    // `regraEmEdicao` answers whether the rule itself is being edited.
    explicit PainelCondicoesFatMinimo(std::function<bool()> regraEmEdicao, QWidget* parent = nullptr);

    // Reopens the lists for the rule (0: every list empty).
    void abre(int idRegra);
    void AdicionarClick(CondicaoFatMinimo c);
    void ExcluirClick(CondicaoFatMinimo c);

private:
    struct Lista {
        QTableWidget* grade = nullptr;
        QList<ItemCondicaoFatMinimo> itens;
    };
    void carrega(CondicaoFatMinimo c);
    Lista& lista(CondicaoFatMinimo c) { return m_listas[int(c)]; }

    std::function<bool()> m_regraEmEdicao;
    int m_regra = 0;
    Lista m_listas[5];
};

} // namespace lavrix::contracts
