#pragma once
// The "Processos" criteria of the folder search: the process status, its
// type (several by the picker, shared with the legal-opinion list), the
// instance numbers and protocols, court, district and the process marks.
#include "folders/search/criteriospesquisa.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace lavrix::folders {

class ListaPesquisa;

class PainelProcessos : public QWidget {
    Q_OBJECT
public:
    explicit PainelProcessos(QWidget* parent = nullptr);

    void preenche(CriteriosPesquisa& c) const;
    void mostraNumeros(const CriteriosPesquisa& c);
    void limpaSelecoes();

    ListaPesquisa* listaTipo() const { return cbxTipoProcesso; }
    ListaPesquisa* listaComarca() const { return cbxComarca; }
    ListaPesquisa* listaTribunal() const { return cbxTribunal; }
    // The other list the type picker greys (the legal-opinion tab's).
    void defineListaTiposPareceres(ListaPesquisa* lista) { m_tiposPareceres = lista; }
    // The type picker; from the legal-opinion tab it offers its types.
    void multiTipos(bool pareceres);
    void esqueceTipos() { m_tipos.clear(); }
    void defineStatusProcesso(const QString& status);

private:
    QComboBox* cbxStatusProcesso;
    ListaPesquisa *cbxTipoProcesso, *cbxTribunal, *cbxComarca;
    QLineEdit *edtInst[4], *edtProt3, *edtProt4, *edtTipoNaoContenha, *edtOutraParteLitis;
    QCheckBox *chkDigital, *chkEstrategico, *chkInestimavel;
    ListaPesquisa* m_tiposPareceres = nullptr;
    QStringList m_tipos;
};

} // namespace lavrix::folders
