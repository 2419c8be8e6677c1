#pragma once
// The result tree of the folder screen (cxDBTreePastas): the folders the
// search loaded on the grid tools' tree list, a dependent folder under the
// principal the search put in CodigoM, its columns, the user's layout and the
// row colours by folder status and strategic-lawsuit mark.
#include "platform/dataset/recordset.h"
#include "ui_common/grids/grid.h"

#include <QColor>

namespace lavrix::folders {

// The strong and the light colour of a strategic lawsuit by the colour name
// of the parameter CorProcessoEstrategico (compared exactly); black for a
// name outside the firm's table.
QColor BuscaCorProcessoEstrategico(const QString& nome);
QColor BuscaCorClaraPrcEstrategico(const QString& nome);

// What paints the tree's rows: the parameters read when the screen is shown
// and the installation profile.
struct RegrasCorArvore {
    bool estrategico = false; // CorProcessoEstrategico on
    QString corNome;          // its text: the colour name
    bool inativaVermelho = false; // PastaInativaVermelho
    QString perfil;
};

// One node as the painter reads it.
struct NoArvorePasta {
    QString status;
    QString statusPrc;
    QString estrategico; // "1", "0" or empty
    bool focado = false;
    bool selecionado = false;
};

struct CoresNoPasta {
    QColor fundo = Qt::white;
    QColor texto = Qt::black;
    bool negrito = false;
};

CoresNoPasta PintaNoPasta(const RegrasCorArvore& regras, const NoArvorePasta& no);

class ArvorePastas : public ui_common::Grid {
    Q_OBJECT
public:
    explicit ArvorePastas(QWidget* parent = nullptr);

    // Binds the folder record (key Codigo_Comp, parent CodigoM) and keeps the
    // focused node and the current folder together.
    void liga(db::RecordSet* pastas);
    void setRegras(const RegrasCorArvore& regras) { m_regras = regras; }
    const RegrasCorArvore& regras() const { return m_regras; }

    // The installation's columns, before the user's layout is laid over them:
    // the identifier account (4th) only for Tarvolt and Sarvek; responsible
    // and priority for Norvik and Tessar; the client-first order of Norvik,
    // Tessar and Nolvek; the project type always.
    void aplicaPerfil(const QString& perfil);

    // The index of the column bound to that field (case-insensitive), -1
    // when none.
    int IndiceColunaArvore(const QString& campo) const;
    // The record row a tree index shows (-1 for none).
    int linhaRegistro(const QModelIndex& index) const;

    // Whether the user moved a column since the layout was read or saved.
    bool layoutAlterado() const { return m_alterado; }
    void marcaLayoutGravado() { m_alterado = false; }

signals:
    // The button of the document column was pressed on a row.
    void documentoPedido(int linhaRegistro);

private:
    db::RecordSet* m_pastas = nullptr;
    QAbstractItemModel* m_modelo = nullptr;
    RegrasCorArvore m_regras;
    bool m_alterado = false;
};

} // namespace lavrix::folders
