#pragma once
// "Segurança": the record-level security rules of one protected record (a
// folder, a document, the documents of an owner or of an owner type). A list
// mode shows the record's rules ("Adicionar", "Editar", "Excluir"); an edit
// mode chooses the kind of subject, the subject and the two permissions
// ("Salvar", "Cancelar"). Opened modally through ui_common::AbreSeguranca.
#include "platform/dataset/recordset.h"
#include "ui_common/janelascompartilhadas.h"

#include <QDialog>
#include <QList>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableView;

namespace lavrix::shell {

class TFrm_Seguranca : public QDialog, public ui_common::TelaSeguranca {
    Q_OBJECT
public:
    // A kind of subject (TListTipoSeguracao): code, name, radio position.
    struct TipoSeguracao {
        int codigo = 0;
        QString nome;
        int posicao = 0;
    };
    // A subject (TListRegistros): code, description, kind, position in the
    // subject list (-1 while not listed), module (0 program, 1 web portal).
    struct RegistroSeguranca {
        QString codigo;
        QString descricao;
        int tipo = 0;
        int posicao = -1;
        int modulo = 0;
    };

    explicit TFrm_Seguranca(QWidget* parent = nullptr);
    ~TFrm_Seguranca() override;

    void IniciaSeguranca(const QString& tabela, const QString& campo, const QString& valor, const QString& tabelaOr,
                         const QString& descricao) override;
    // Without a table the editor has told the user and does not show.
    int exec() override;

    void btnAdicionarClick();
    void btnEditarClick();
    void btnExcluirClick();
    void btnSalvarClick();
    void btnCancelarClick();
    void rgTipoAcessoClick(int posicao);
    void chkLavwebClick();
    void chkVisualizarClick();

    void CarregaTiposAcesso();
    void CarregaListaRegistros();
    // Lists the subjects of the kind (only the web-portal users when asked).
    void PreencheListaRegistros(int tipo, bool somenteLavweb);
    const RegistroSeguranca* BuscaRegistroSeguranca(int tipo, int posicao) const;
    const QList<TipoSeguracao>& tiposAcesso() const { return m_tipos; }
    const QList<RegistroSeguranca>& registros() const { return m_registros; }
    bool emEdicao() const;

    db::RecordSet* qrySeguranca;

private:
    void alternaModo();
    void abreRegras();
    bool GravaRegraSeguranca();
    const TipoSeguracao* tipoMarcado() const;
    void marcaTipo(int posicao);
    QString nomeTipo(int codigo) const;
    // Whether a rule of the record other than `exceto` may see it.
    bool outraRegraVisualiza(const QVariant& exceto);

    QGroupBox* gbInformacoes;
    QLabel* lblInformacoes;
    QWidget* pnlLista;
    QTableView* grdSeguranca;
    QPushButton* btnAdicionar;
    QPushButton* btnEditar;
    QPushButton* btnExcluir;
    QGroupBox* rgTipoAcesso;
    QButtonGroup* m_grupoTipos;
    QGroupBox* gbRegistro;
    QLabel* lblRegistro;
    QListWidget* lstRegistros;
    QCheckBox* chkVisualizar;
    QCheckBox* chkEditar;
    QCheckBox* chkLavweb;
    QPushButton* btnSalvar;
    QPushButton* btnCancelar;

    QList<TipoSeguracao> m_tipos;
    QList<RegistroSeguranca> m_registros;
    QString m_tabela;
    QString m_campo;
    QString m_valor;
    QString m_tabelaOr;
    QVariant m_idEditado; // the rule being edited; null for a new one
    bool m_semTabela = false;
};

} // namespace lavrix::shell
