#pragma once
// The user page's rights: one group per portal module with its access-type
// combo and the four level boxes, and "Relatórios" with the three report
// types.
#include "integrations/rules/direitosportal.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;

namespace lavrix::integrations {

class PainelModulosPortal : public QWidget {
    Q_OBJECT
public:
    explicit PainelModulosPortal(QWidget* parent = nullptr);

    DireitosPortal direitos() const;
    void mostra(const DireitosPortal& d);
    void habilitaTodos(bool sim);
    void habilitaModulos(std::initializer_list<int> modulos);
    // The modules to "SEM ACESSO" with their boxes cleared.
    void semAcesso(std::initializer_list<int> modulos);
    void todosSemAcesso();
    void limpaCaixas();

    QComboBox* tipo(int modulo) const { return m_tipos[size_t(modulo)]; }
    QCheckBox* caixa(int modulo, int bit) const;

private:
    std::array<QComboBox*, kModulosPortal> m_tipos{};
    std::array<std::array<QCheckBox*, 4>, kModulosPortal> m_caixas{};
    std::array<QGroupBox*, kModulosPortal> m_grupos{}; // the report modules share grpRelatorios
};

// Module positions (0-based) by their groups.
namespace modulo_portal {
constexpr int Juridico = 0, FichaTempo = 1, BaseConhecimento = 2, Debites = 3, Agenda = 4, Ged = 5, Clientes = 6,
              Advogados = 7, Contatos = 8, RelJuridico = 9, RelFT = 10, RelDebite = 11, ContContratos = 12,
              PreCadastros = 13;
}

} // namespace lavrix::integrations
