#pragma once
// The "Distribuições" criteria of the folder search: the lawsuit's court
// (several by the picker), division, state (several) and district (several,
// within the chosen states), numbers and dates. The division and court
// lists follow the courts of the open folder and the typed cost sector.
#include "folders/search/criteriospesquisa.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace lavrix::folders {

class ListaPesquisa;

// What the division lists of "Distribuições" depend on besides the page:
// the court of the open folder and of its current lawsuit.
struct ContextoVaras {
    QString tribunalPasta;
    QString tribunalDistribuicao;
};

class PainelDistribuicoes : public QWidget {
    Q_OBJECT
public:
    explicit PainelDistribuicoes(QWidget* parent = nullptr);

    void preenche(CriteriosPesquisa& c) const;
    void limpaSelecoes();
    QList<ListaPesquisa*> listasAjustadas() const;
    // The process tab's district list follows the chosen states too.
    void defineComarcaProcessos(ListaPesquisa* lista) { m_comarcaProcessos = lista; }

    // The courts the division lists follow and the cost sector the court
    // list follows (set by the page).
    std::function<ContextoVaras()> contextoVaras;
    std::function<QString()> setor;

private:
    void filtrosVaras();
    void multiTribunais();
    void multiUF();
    void multiComarcas();
    void ufEscolhida();
    void limpaUF();
    void filtraComarcas();

    ListaPesquisa *cbxDistTribunal, *cbxDistVara, *cbxDistTipoVara, *cbxDistComarca;
    QComboBox* cbxDistUF;
    QLineEdit *edtDistNumVara, *edtDistNumero, *edtDistProtocolo, *edtDistEntrada, *edtDistSaida;
    QCheckBox* chkDistAtual;
    ListaPesquisa* m_comarcaProcessos = nullptr;

    // Multi-selections of the pickers.
    QStringList m_tribunais;
    QString m_ufs, m_filtroUFComarca, m_comarcas;
};

} // namespace lavrix::folders
