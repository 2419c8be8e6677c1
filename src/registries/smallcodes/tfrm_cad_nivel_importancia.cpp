#include "registries/smallcodes/tfrm_cad_nivel_importancia.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/session.h"
#include "platform/ui/prompt.h"

#include <QLineEdit>

namespace lavrix::registries {

namespace {
ClassicRegistryWindow::Config configNivel()
{
    ClassicRegistryWindow::Config c;
    c.objectName = QStringLiteral("Tfrm_Cad_Nivel_Importancia");
    c.titulo = QStringLiteral("Nível de Importância");
    c.tabela = QStringLiteral("Rirod_Nivel_Importancia");
    c.chave = {QStringLiteral("Ident_Nivel")};
    c.campoCodigo = QStringLiteral("Codigo_Nivel");
    c.campoDescricao = QStringLiteral("Descricao_Nivel");
    c.resultado = ClassicRegistryWindow::Resultado::GradeTabela;
    c.pesquisa = ClassicRegistryWindow::AreaPesquisa::Nenhuma;
    c.abaDados = QStringLiteral("Dados");
    c.imprime = false;
    c.selecao = QStringLiteral("SELECT Ident_Nivel, Codigo_Nivel, Descricao_Nivel, Status_Nivel FROM Rirod_Nivel_Importancia");
    return c;
}
} // namespace

Tfrm_Cad_Nivel_Importancia::Tfrm_Cad_Nivel_Importancia(QWidget* parent) : ClassicRegistryWindow(configNivel(), parent)
{
    campoTexto(QStringLiteral("edtCodigoNivel"), QStringLiteral("Código do Nível"), QStringLiteral("Codigo_Nivel"), 0, 0, 1, 50);
    campoTexto(QStringLiteral("edtDescricaoNivel"), QStringLiteral("Descrição"), QStringLiteral("Descricao_Nivel"), 1, 0, 1, 100);
    campoMarca(QStringLiteral("chkStatusNivel"), QStringLiteral("Ativo"), QStringLiteral("Status_Nivel"), 2, 0);
    coluna(QStringLiteral("Ident_Nivel"), QStringLiteral("ID"), 60);
    coluna(QStringLiteral("Codigo_Nivel"), QStringLiteral("Código do Nível"), 140);
    coluna(QStringLiteral("Descricao_Nivel"), QStringLiteral("Descrição"), 260);
    coluna(QStringLiteral("Status_Nivel"), QStringLiteral("Ativo"), 60);
    inicia();
}

void Tfrm_Cad_Nivel_Importancia::novoRegistro(db::RecordSet& rs) { rs.setValue(QStringLiteral("Status_Nivel"), 1); }

// Every check runs before the post, whichever button posts.
bool Tfrm_Cad_Nivel_Importancia::validaGravacao(db::RecordSet& rs)
{
    const db::Field& codigo = rs.fieldByName(QStringLiteral("Codigo_Nivel"));
    auto* edit = findChild<QLineEdit*>(QStringLiteral("edtCodigoNivel"));
    if (codigo.asString().trimmed().isEmpty()) {
        ui::information(QStringLiteral("O \"Código do Nível\" deve ser informado."));
        if (edit) edit->setFocus();
        return false;
    }
    if (rs.state() == db::DataSetState::Insert) {
        const qint64 iguais = core::database()
                                  .scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Nivel_Importancia WHERE Codigo_Nivel = :c"),
                                          {{QStringLiteral("c"), codigo.asString()}})
                                  .toLongLong();
        if (iguais > 0) {
            ui::error(QStringLiteral("Código já existente no cadastrado"));
            if (edit) edit->setFocus();
            return false;
        }
    } else if (codigo.asString() != codigo.oldValue().toString()) {
        ui::information(QStringLiteral("O Nível do Código não pode ser alterado!"));
        return false;
    }
    return core::PodeAlterarDadosAdm();
}

bool Tfrm_Cad_Nivel_Importancia::podeApagar()
{
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::NivelImportanciaApagar), false)) {
        ui::information(QStringLiteral("O Nível de Importância não pode ser apagado, pois ja podem haver lançamentos com "
                                       "este código no sistema, consulte o Administrador"));
        return false;
    }
    return core::PodeAlterarDadosAdm();
}

} // namespace lavrix::registries
