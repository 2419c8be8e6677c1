#pragma once
// The catalogue link editor: one modal screen, specialised by a mode name,
// that shows two catalogues side by side as check lists, inserts a link row
// for every pair of marked items (refusing a pair already linked), lists
// every existing link of the mode's table as a tree and deletes the
// selected ones.
#include "catalogues/rules/modosvinculo.h"
#include "platform/dataset/recordset.h"
#include "ui_common/vinculomovimentacao.h"

#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace lavrix::ui_common {
class Grid;
class CodeTreeModel;
} // namespace lavrix::ui_common

namespace lavrix::catalogues {

class TFrm_Vinculo_Movimentacao_Decisao : public QDialog, public ui_common::TelaVinculoMovimentacao {
    Q_OBJECT
public:
    explicit TFrm_Vinculo_Movimentacao_Decisao(QWidget* parent = nullptr);
    ~TFrm_Vinculo_Movimentacao_Decisao() override;

    // Set by the opener before the screen is shown.
    QString TipoVinculo;
    QString CodigoOrigem;
    QString ChaveOrigem;
    QString TipoAssuntoOrigem;
    void defineOrigem(const ui_common::OrigemVinculo& origem) override;
    // The opener's refresh after a save (its own view of the links).
    std::function<void()> AtualizaOrigem;

    // The opener's whole sequence: creates the screen without its minimize
    // button, sets the mode and keys, shows it modally, frees it and calls
    // the opener's refresh.
    static void Abre(QWidget* parent, const QString& tipoVinculo, const QString& codigoOrigem,
                     const QString& chaveOrigem = {}, const QString& tipoAssuntoOrigem = {},
                     const std::function<void()>& atualizaOrigem = {});

    // Builds the mode (run when the screen is shown).
    void FormShow();
    void Btn_GravarClick();
    void Btn_ExcluirClick();
    void Btn_CancelarClick();

    QListWidget* Check_Esquerda = nullptr;
    QListWidget* Check_Direita = nullptr;
    QLabel* Lbl_Esquerda = nullptr;
    QLabel* Lbl_Direita = nullptr;
    ui_common::Grid* Cx_Vinculo = nullptr;
    db::RecordSet* Qry_Rirod_Mov_Decisao = nullptr;

protected:
    // A dialog of one fixed mode (the bulk links), whatever TipoVinculo says.
    TFrm_Vinculo_Movimentacao_Decisao(QWidget* parent, const ModoVinculo& modoFixo);
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void preencheLista(QListWidget* lista, const LadoVinculo& lado, const QVariant& tipo, bool marca);
    void abreLista();
    void marcaTodos(QListWidget* lista, int como); // 1 mark, 0 unmark, -1 invert
    void desmarcaTudo();
    QString chaveOrigem() const;

    const ModoVinculo* m_modo = nullptr;
    const ModoVinculo* m_modoFixo = nullptr;
    QPushButton* m_apagar = nullptr;
    ui_common::CodeTreeModel* m_arvore = nullptr;
    bool m_preparado = false;
};

} // namespace lavrix::catalogues
