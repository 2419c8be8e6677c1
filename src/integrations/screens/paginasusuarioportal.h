#pragma once
// The portal user's own lists: the cost sectors a client-bound user may see
// ("Setor Cliente") and the folder statuses the user's searches cover
// ("Status Pasta"). Each keeps its own edit state.
#include "integrations/data/usuariosportaldados.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace lavrix::integrations {

class PainelSetorClientePortal : public QWidget {
    Q_OBJECT
public:
    explicit PainelSetorClientePortal(QWidget* parent = nullptr);
    // Lists the user's sectors (0: none) and leaves any edit.
    void carrega(int usuario);
    bool editando() const { return m_editando; }

    void IncluirClick();
    void SalvarClick();
    void CancelarClick();
    void ExcluirClick();
    void escolheSetor();

    QTableWidget* grdSetores;
    QLineEdit* ed_cod_setor;
    QLabel* lbl_desc_setor;

private:
    void mostraLinhas();
    void linhaMudou();
    void ajustaBotoes();
    int linhaAtual() const;

    int m_usuario = 0;
    QList<SetorUsuarioPortal> m_linhas;
    bool m_editando = false;
    bool m_inserindo = false;
    QPushButton* m_incluir;
    QPushButton* m_salvar;
    QPushButton* m_cancelar;
    QPushButton* m_excluir;
};

class PainelStatusPastaPortal : public QWidget {
    Q_OBJECT
public:
    explicit PainelStatusPastaPortal(QWidget* parent = nullptr);
    void carrega(int usuario);
    QString modo() const { return m_modo; }

    void IncluirClick();
    void EditarClick();
    void SalvarClick();
    void CancelarClick();
    void ExcluirClick();

    QTableWidget* grdStatusPasta;
    QComboBox* Cbx_StatusPasta;

private:
    void mostraLinhas();
    void inverteBotoes();
    void encerraEdicao();
    int linhaAtual() const;

    int m_usuario = 0;
    QList<StatusPastaUsuarioPortal> m_linhas;
    QString m_modo;
    QPushButton* m_incluir;
    QPushButton* m_excluir;
    QPushButton* m_editar;
    QPushButton* m_salvar;
    QPushButton* m_cancelar;
};

} // namespace lavrix::integrations
