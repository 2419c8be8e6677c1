#pragma once
// The shape the causes-of-action and real-causes registries share: an id
// key, a unique hierarchical code in a code tree, a description and an
// active status; the search by code, description and status; the
// duplicate-code and empty-code refusals; deletion under the lock of
// administrative data and the screen's link guard.
#include "registries/screens/classicregistrywindow.h"

namespace lavrix::registries {

class CauseRegistryWindow : public ClassicRegistryWindow {
    Q_OBJECT
public:
    struct Nomes {
        QString objectName, titulo, tabela, campoId, campoCodigo, abaDados;
        QString rotuloOrdemCodigo, rotuloOrdemDescricao, rotuloDescricao;
        QString tituloCodigoArvore;
    };
    CauseRegistryWindow(const Nomes& nomes, QWidget* parent = nullptr);

    QLineEdit* edtCodigo;
    QLineEdit* edtDescricao;
    QCheckBox* chkAtivo;

protected:
    void novoRegistro(db::RecordSet& rs) override;
    bool validaGravacao(db::RecordSet& rs) override;
    bool podeApagar() override;
    void estadoMudou() override;
    // The link guard of deletion: the warning, or empty.
    virtual QString guardaExclusao() = 0;

    Nomes m_nomes;
};

} // namespace lavrix::registries
