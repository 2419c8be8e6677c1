#pragma once
// The right-hand panel of the document screen: the tag conditions ("Meta
// Dados Classif.": "E"/"OU", "Contém"/"Não Contém", "Adicionar Grupo",
// "Adicionar Descrição", "Apagar") and the owner-data fields ("Meta dados
// Sistema") with their pickers. The owner-kind list of search mode lives
// here too.
#include "documents/rules/pesquisaged.h"

#include <QList>
#include <QWidget>
#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QLabel;

namespace lavrix::documents {

class PainelMetaGed : public QWidget {
    Q_OBJECT
public:
    explicit PainelMetaGed(QWidget* parent = nullptr);

    // How a tag is picked: the tag registry in pick mode (its id, 0 when none).
    std::function<int()> escolheMeta;

    void preencheFiltro(FiltroPesquisaGed& f) const;
    // The folder filter (shown under a profile for client contracts only).
    void mostraPasta(bool on);
    // The owner-kind list of search mode.
    void mostraTiposDono(bool on, const QStringList& tipos = {});
    bool tiposDonoVisiveis() const;
    const QList<CondicaoMetaGed>& condicoes() const { return m_condicoes; }

    void adicionaCondicao(bool grupo);
    void apagaCondicao();

    QRadioButton *rbE, *rbOU, *rbContem, *rbNaoContem;
    QPushButton *btnAdicionarGrupo, *btnAdicionarDescricao, *btnApagarCondicao;
    QListWidget* lstCondicoes;
    QLineEdit *edtMetaCliente, *edtMetaConta, *edtMetaSetor, *edtMetaDescricao, *edtMetaProcesso, *edtMetaTipo, *edtMetaPar1,
        *edtMetaPasta;
    QPushButton *btnCliente, *btnFornecedor, *btnConta, *btnSetor, *btnPasta;
    QLabel* lblPasta;
    QWidget* pnlTiposDono;
    QListWidget* lstTiposDono;
    QPushButton* btnApagarTipos;

private:
    QList<CondicaoMetaGed> m_condicoes;
};

} // namespace lavrix::documents
