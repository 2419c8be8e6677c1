#pragma once
// The "Publicações" tab of the import screen: the search of the stored
// publications (criteria in PainelPesquisaPublicacoes), their grid with the
// chosen one's text, and what is done to the chosen ones there: open their
// folder, their history, the duplicate analysis and the "not treated" mark.
#include <QWidget>

class QPlainTextEdit;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::publications {

class PainelPesquisaPublicacoes;

class PainelPublicacoes : public QWidget {
    Q_OBJECT
public:
    // tela: the screen the dialogs open over.
    explicit PainelPublicacoes(QWidget* tela, QWidget* parent = nullptr);

    PainelPesquisaPublicacoes* pesquisa() const { return m_pesquisa; }
    db::RecordSet* registros() const { return m_registros; }
    ui_common::Grid* grade() const { return m_grade; }
    // The ids of the chosen publications, in grid order (the current one without a choice).
    QList<qint64> idsEscolhidos() const;

    void Btn_Pesquisa_PublicacoesClick();
    void cxGridDBPublicadoresDblClick();
    void SB_Pub_Duplicadas_AbaClick();
    void ButtonGridProcessoPublicacaoAcao();
    void Btn_Pub_Nao_TratadaClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void montaGrade();

    QWidget* m_tela;
    PainelPesquisaPublicacoes* m_pesquisa = nullptr;
    db::RecordSet* m_registros = nullptr;
    ui_common::Grid* m_grade = nullptr;
    QPlainTextEdit* m_texto = nullptr;
};

} // namespace lavrix::publications
