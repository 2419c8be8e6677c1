#pragma once
// The panel of the layout window that edits one section: whether it
// prints, the fields it prints (chosen from the section's catalogue fields;
// added, removed, moved up and down) and each field's caption, width and sum.
#include "reports/data/conjuntosrelatorio.h"
#include "reports/record/modelorelatorio.h"

#include <QWidget>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lavrix::reports {

class PainelSecaoModelo : public QWidget {
    Q_OBJECT
public:
    explicit PainelSecaoModelo(const CatalogosRelatorio& catalogos, QWidget* parent = nullptr);

    // Shows a section (the panel edits it in place until the next call).
    void mostra(SecaoModelo* secao);

    QCheckBox* chbExibirSecao;
    QListWidget* lstDisponiveis;
    QListWidget* lstCampos;
    QPushButton* btnAdicionar;
    QPushButton* btnRemover;
    QPushButton* btnSubir;
    QPushButton* btnDescer;
    QLineEdit* edtLegenda;
    QDoubleSpinBox* spnLargura;
    QCheckBox* chbSoma;

    void btnAdicionarClick();
    void btnRemoverClick();
    void moveCampo(int passo);

private:
    void preencheCampos(int atual);
    void campoEscolhido();
    void alteraCampo();

    const CatalogosRelatorio& m_catalogos;
    SecaoModelo* m_secao = nullptr;
    QList<ColunaConjunto> m_colunas;
    bool m_carregando = false;
};

} // namespace lavrix::reports
