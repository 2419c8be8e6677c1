#pragma once
// The "Pareceres" criteria of the folder search: the legislation, sphere,
// type and keyword of an opinion, its article, paragraph, item and
// sub-item, and the themes level by level (each level offers the children of
// the themes chosen above). The project-type selection is shared with the
// "Processos" criteria: the page answers pedeTipos and tiposLimpos.
#include "folders/search/criteriospesquisa.h"

#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;

namespace lavrix::folders {

class ListaPesquisa;

class PainelPareceres : public QWidget {
    Q_OBJECT
public:
    explicit PainelPareceres(QWidget* parent = nullptr);

    // Its criteria and selections written into c.
    void preenche(CriteriosPesquisa& c) const;
    // "Limpar": the legislation, sphere and theme selections emptied.
    void limpaSelecoes();
    ListaPesquisa* listaTipo() const { return cbxTipoPareceres; }

signals:
    // "..." of the project type: the shared type picker opens.
    void pedeTipos();
    // "X" of the project type: the shared type selection emptied.
    void tiposLimpos();

private:
    void multiTema(int nivel);
    void limpaTema(int nivel);

    ListaPesquisa *cbxLegislacao, *cbxEsferaParecer, *cbxTipoPareceres, *cbxPalavraChave;
    QLineEdit *edtParecerNumero, *edtArtNumero, *edtArtLetra, *edtArtNumeroLetra, *edtParNumero, *edtParLetra,
        *edtIncNumero, *edtIncLetra, *edtAlineaNumero, *edtAlineaLetra;
    QListWidget* lstTemas[5];
    QStringList m_legislacoes, m_palavrasChave, m_esferas, m_temas[5];
};

} // namespace lavrix::folders
