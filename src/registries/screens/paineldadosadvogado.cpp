#include "registries/screens/paineldadosadvogado.h"

#include "core/routines/cpfcnpj.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "registries/screens/formularioadvogado.h"
#include "ui_common/campocpfcnpj.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QPlainTextEdit>

namespace lavrix::registries {

using ::lavrix::text::s;
using namespace formulario;

PainelDadosAdvogado::PainelDadosAdvogado(db::RecordSet* advogado, QWidget* parent)
    : QWidget(parent), m_advogado(advogado)
{
    setObjectName(QStringLiteral("tsDados"));
    auto* l = new QGridLayout(this);
    auto campo = [&](const char* nome, const QString& texto, const char* coluna, int linha, int col, int span = 1,
                     int tag = 0) {
        QLineEdit* e = edit(this, nome, tag);
        db::bindEdit(e, m_advogado, QLatin1String(coluna));
        rotulo(l, this, texto, e, linha, col, span);
        return e;
    };
    edtCodigo = campo("edtCodigo", s("Código"), "Codigo", 0, 0);
    ui_common::aceitaCPFCNPJPontuado(edtCodigo);
    edtNome = campo("edtNome", QStringLiteral("Nome"), "Nome", 1, 0, 3);
    edtRazao = campo("edtRazao", s("Razão Social"), "Razao", 2, 0, 3);
    campo("edtEndereco", s("Endereço"), "Endereco", 3, 0, 3);
    campo("edtNumero", s("Número"), "Numero_End", 4, 0);
    campo("edtComplemento", QStringLiteral("Complemento"), "Complemento", 4, 2);
    campo("edtBairro", QStringLiteral("Bairro"), "Bairro", 5, 0);
    campo("edtCidade", QStringLiteral("Cidade"), "Cidade", 5, 2);
    campo("edtCep", QStringLiteral("CEP"), "Cep", 6, 0);
    campo("edtUF", QStringLiteral("UF"), "UF", 6, 2);
    campo("edtPais", s("País"), "Pais", 7, 0);
    campo("edtEmail", QStringLiteral("E-mail"), "E_mail", 7, 2);
    campo("edtFone1", QStringLiteral("Fone 1"), "Fone1", 8, 0);
    campo("edtFone2", QStringLiteral("Fone 2"), "Fone2", 8, 2);
    campo("edtFone3", QStringLiteral("Fone 3"), "Fone3", 9, 0);
    campo("edtFax", QStringLiteral("Fax"), "Fax", 9, 2);
    campo("edtInscricao", s("Inscrição Estadual"), "Inscricao", 10, 0);
    campo("edtOAB", QStringLiteral("OAB"), "OAB", 10, 2);
    campo("edtDtOAB", QStringLiteral("Data OAB:"), "dt_oab", 11, 0, 1, 547);
    campo("edtDtNasc", QStringLiteral("Data nascimento"), "Dt_Nasc", 11, 2, 1, 547);
    auto* obs = new QPlainTextEdit(this);
    obs->setObjectName(QStringLiteral("memObs"));
    db::bindMemo(obs, m_advogado, QStringLiteral("Obs"));
    rotulo(l, this, s("Observações"), obs, 12, 0, 3);
    auto* cor = new QCheckBox(QStringLiteral("Correspondente"), this);
    cor->setObjectName(QStringLiteral("chkCorrespondente"));
    db::bindCheckBox(cor, m_advogado, QStringLiteral("Correspondente"));
    l->addWidget(cor, 0, 2, 1, 2);
    // The code: CPF or CNPJ digits checked when it is left.
    connect(edtCodigo, &QLineEdit::editingFinished, this, [this] {
        ui::executa(this, [this] {
            // Only a code being typed for a new lawyer is checked; an edit never changes it.
            if (m_advogado->state() == db::DataSetState::Insert && !core::ConfereCPFCNPJCampo(edtCodigo->text()))
                edtCodigo->setFocus();
        });
    });
}

} // namespace lavrix::registries
