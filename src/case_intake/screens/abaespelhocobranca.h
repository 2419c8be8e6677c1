#pragma once
// The "Espelho - Cobrança" tab of a student's folder: the working copy of
// the student record ("Aluno" with the debt and the monthly fees, the three
// guarantors "Responsável 1"–"Responsável 3"), "Gravar", and the "Acordos"
// page. It also fills the "Importação Wendal" tab, whose list chooses the
// record both tabs show. Loaded each time one of the two becomes active.
#include "case_intake/data/espelhocobrancadados.h"
#include "case_intake/record/espelhocobranca.h"

#include <QHash>
#include <QObject>
#include <optional>
#include <vector>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QWidget;

namespace lavrix::folders {
class ContextoPasta;
}

namespace lavrix::case_intake {

class AbaImportacaoWendal;
class PainelAcordos;

class AbaEspelhoCobranca : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kLegendaImportacao = "Importação Wendal";
    static constexpr const char* kLegenda = "Espelho - Cobrança";

    AbaEspelhoCobranca(folders::ContextoPasta& tela, QObject* parent = nullptr);

    // ExibeAbaMensalidades, AbreDadosAluno and the agreement totals.
    bool carrega(const QString& pasta);
    bool emEdicao() const;
    const AlunoWendal& aluno() const { return m_aluno; }
    PainelAcordos* acordos() const { return m_acordos; }

    void btnGravarClick();
    // Another folder tab chosen: the edited student record and a pending
    // monthly fee are saved, the fee buttons back to browsing.
    void saiDaAba();
    void btnInserirMensalidadeClick();
    void btnEditarMensalidadeClick();
    void btnExcluirMensalidadeClick();
    void btnCancelarMensalidadeClick();

private:
    QWidget* montaAluno(QWidget* pai);
    QWidget* montaResponsavel(QWidget* pai, int n);
    QLineEdit* campoTexto(QWidget* pai, const QString& membro);
    void ExibeAbaMensalidades();
    void AbreDadosAluno(int linha);
    void mostraAluno();
    void leAluno();
    void mostraMensalidades();
    void alternaBotoesMensalidades();
    void recalculaAluno(bool percentual);
    void trocaPagina(int indice);
    // The record and the pending fee in one transaction; false after the
    // error message.
    bool gravaDadosAluno();

    folders::ContextoPasta& m_tela;
    AbaImportacaoWendal* m_importacao = nullptr;
    PainelAcordos* m_acordos = nullptr;
    std::optional<PastaCobranca> m_pasta;
    std::vector<AlunoWendal> m_alunos;
    int m_linha = -1;
    AlunoWendal m_aluno;
    bool m_alunoEditado = false;
    std::vector<MensalidadeWendal> m_mensalidades;
    std::optional<MensalidadeWendal> m_mensalidadePendente;
    bool m_mostrando = false;

    QTabWidget* pgcEspelho = nullptr;
    QHash<QString, QLineEdit*> m_textos;
    QLineEdit* edtNomeAluno = nullptr;
    QLineEdit* edtValorDebitoInformado = nullptr;
    QLineEdit* edtPercentualHonorarios = nullptr;
    QLineEdit* edtValorHonorarios = nullptr;
    QLineEdit* edtValorAcordo = nullptr;
    QTableWidget* grdMensalidades = nullptr;
    QLineEdit* edtValorMensalidade = nullptr;
    QLineEdit* edtValorCorrigido = nullptr;
    QDateEdit* dtpDataMensalidade = nullptr;
    QWidget* pnlMensalidade = nullptr;
    QPushButton* btnInserirMensalidade = nullptr;
    QPushButton* btnEditarMensalidade = nullptr;
    QPushButton* btnExcluirMensalidade = nullptr;
    QPushButton* btnCancelarMensalidade = nullptr;
    QPushButton* btnGravar = nullptr;
};

} // namespace lavrix::case_intake
