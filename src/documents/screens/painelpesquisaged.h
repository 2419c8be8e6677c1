#pragma once
// The document screen's search tab: the fields in the order of the search,
// the unit look-up (offering only the active units the user may see while
// dropped down) and the responsible one with their clear buttons, the status,
// the order choice and "Grid simplificado". It reads them into the filter.
#include "documents/rules/pesquisaged.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lavrix::documents {

class PainelPesquisaGed : public QWidget {
    Q_OBJECT
public:
    explicit PainelPesquisaGed(QWidget* parent = nullptr);

    // The unit and user lists of the look-ups.
    void carregaListas(const QStringList& unidades, const QList<std::pair<QString, QString>>& usuarios);
    // Fills the search's fields part of the filter.
    void preencheFiltro(FiltroPesquisaGed& f) const;
    void mostraConteudo(bool on);

    QLineEdit* edtNumero;
    QLineEdit* edtNome;
    QLineEdit* edtDescricao;
    QCheckBox* chkUsarDatas;
    QDateEdit* edtInicio;
    QDateEdit* edtFim;
    QComboBox* cbUnidade;
    QPushButton* btnLimpaUnidade;
    QComboBox* cbResponsavel;
    QPushButton* btnLimpaResponsavel;
    QLabel* lblConteudo;
    QLineEdit* edtConteudo;
    QComboBox* cbStatus;
    QComboBox* cbOrdem;
    QCheckBox* chkGridSimplificado;
    QPushButton* btnAjudaGrid;
};

// "Ao ativar esta opção, ...": the help of "Grid simplificado".
QString AjudaGridSimplificadoGed();

} // namespace lavrix::documents
