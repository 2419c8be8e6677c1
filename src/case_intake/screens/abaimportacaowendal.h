#pragma once
// The "Importação Wendal" tab of a student's folder: the folder's imported
// student records in a list and, for the chosen one, "Detalhe 01 - Aluno"
// and "Detalhe 02 - Débito" as they came in the file, read-only.
#include "case_intake/record/espelhocobranca.h"

#include <QHash>
#include <QObject>
#include <functional>
#include <vector>

class QLineEdit;
class QTableWidget;
class QWidget;

namespace lavrix::case_intake {

// The codes the file writes, as the tab shows them.
QString TextoTipoDocumento(const QString& codigo);     // 1 "CNPJ", 2 "CPF"
QString TextoCompradorFiador(const QString& codigo);   // C/F/A

class AbaImportacaoWendal : public QObject {
    Q_OBJECT
public:
    AbaImportacaoWendal(QWidget* pagina, QObject* parent = nullptr);

    void mostra(const std::vector<AlunoWendal>& alunos, int atual);
    // Another record was chosen in the list.
    std::function<void(int linha)> escolhido;

private:
    void mostraAluno(const AlunoWendal* a);

    QTableWidget* grdDetalhes = nullptr;
    QHash<QString, QLineEdit*> m_campos;
    std::vector<AlunoWendal> m_alunos;
    bool m_mostrando = false;
};

} // namespace lavrix::case_intake
