#include "registries/smallcodes/registrasmallcodes.h"

#include "registries/smallcodes/tfrmcadastrostatuslitis.h"
#include "registries/smallcodes/tfrmcadastrotipoobjeto.h"
#include "registries/smallcodes/tfrmcadastroempreendimento.h"
#include "registries/smallcodes/tformcadastrocontratoclienterecisao.h"
#include "registries/smallcodes/tformcadastrocontratoclientegarantia.h"
#include "registries/smallcodes/tfrmlegislacao.h"
#include "registries/smallcodes/tfrmpalavrachave.h"
#include "registries/smallcodes/tfrm_cadastro_tipo_contrato.h"
#include "registries/smallcodes/tfrm_cad_objetos_motivo.h"
#include "registries/smallcodes/tfrm_cad_classificacao_pasta.h"
#include "registries/smallcodes/tfrmcadastrotiposdocumentos.h"
#include "registries/smallcodes/tfrmcadastrogrupofinanceiro.h"
#include "registries/smallcodes/tfrm_cadastro_substatuscpr.h"
#include "registries/smallcodes/tfrm_cadastro_situacao_contaidentificadora.h"
#include "registries/smallcodes/tfrm_cad_grupo_economico_cliente.h"
#include "registries/smallcodes/tfrmcadastrosubgrupo.h"
#include "registries/smallcodes/tfrm_cadastro_produto.h"
#include "registries/smallcodes/tfrm_cadastro_categoria.h"
#include "registries/smallcodes/tfrm_cadastro_marca.h"
#include "registries/smallcodes/tfrm_cad_parecer_tema.h"
#include "registries/smallcodes/tform_identificador_proposta.h"
#include "registries/smallcodes/tform_substatus_proposta.h"
#include "registries/smallcodes/tform_tipod.h"
#include "registries/smallcodes/tform_tipocont.h"
#include "registries/smallcodes/tfrmesfera.h"
#include "registries/smallcodes/tfrm_classclientes.h"
#include "registries/smallcodes/tfrm_cad_nivel_importancia.h"
#include "registries/smallcodes/tform_tipoc.h"
#include "registries/smallcodes/tfrmhierarquia.h"
#include "registries/smallcodes/tfrmprioridadeproc.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/screenregistry.h"

namespace lavrix::registries {

namespace {
template <class Tela>
void registraClassica(const char* nome)
{
    ui_common::registerScreen(QString::fromLatin1(nome), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        auto* w = new Tela(parent);
        ui_common::DesabilitaMinimizar(w);
        return w;
    });
}

template <class Tela>
void registra(const char* nome)
{
    ui_common::registerScreen(QString::fromLatin1(nome), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        return new Tela(parent);
    });
}
} // namespace

void registraCodigosPequenos()
{
    registra<TfrmCadastroStatusLitis>("TfrmCadastroStatusLitis");
    registra<TfrmCadastroTipoObjeto>("TfrmCadastroTipoObjeto");
    registra<TfrmCadastroEmpreendimento>("TfrmCadastroEmpreendimento");
    registra<TFormCadastroContratoClienteRecisao>("TFormCadastroContratoClienteRecisao");
    registra<TFormCadastroContratoClienteGarantia>("TFormCadastroContratoClienteGarantia");
    registra<TfrmLegislacao>("TfrmLegislacao");
    registra<TfrmPalavraChave>("TfrmPalavraChave");
    registra<TFrm_Cadastro_Tipo_Contrato>("TFrm_Cadastro_Tipo_Contrato");
    registra<TFrm_Cad_Objetos_Motivo>("TFrm_Cad_Objetos_Motivo");
    registra<TFrm_Cad_Classificacao_Pasta>("TFrm_Cad_Classificacao_Pasta");
    registra<TfrmCadastroTiposDocumentos>("TfrmCadastroTiposDocumentos");
    registra<TfrmCadastroGrupoFinanceiro>("TfrmCadastroGrupoFinanceiro");
    registra<TFrm_Cadastro_SubStatusCPR>("TFrm_Cadastro_SubStatusCPR");
    registra<TFrm_Cadastro_Situacao_ContaIdentificadora>("TFrm_Cadastro_Situacao_ContaIdentificadora");
    registra<TFrm_Cad_Grupo_Economico_Cliente>("TFrm_Cad_Grupo_Economico_Cliente");
    registra<TfrmCadastroSubGrupo>("TfrmCadastroSubGrupo");
    registra<TFrm_Cadastro_Produto>("TFrm_Cadastro_Produto");
    registra<TFrm_Cadastro_Categoria>("TFrm_Cadastro_Categoria");
    registra<TFrm_Cadastro_Marca>("TFrm_Cadastro_Marca");
    registra<TFrm_Cad_Parecer_Tema>("TFrm_Cad_Parecer_Tema");
    registra<TForm_Identificador_Proposta>("TForm_Identificador_Proposta");
    registra<TForm_SubStatus_Proposta>("TForm_SubStatus_Proposta");
    registraClassica<TForm_Tipod>("TForm_Tipod");
    registraClassica<TForm_Tipocont>("TForm_Tipocont");
    registraClassica<TFrmEsfera>("TFrmEsfera");
    registraClassica<TFrm_ClassClientes>("TFrm_ClassClientes");
    registraClassica<Tfrm_Cad_Nivel_Importancia>("Tfrm_Cad_Nivel_Importancia");
    registraClassica<TForm_Tipoc>("TForm_Tipoc");
    registraClassica<TfrmPrioridadeProc>("TfrmPrioridadeProc");
    registraClassica<TfrmHierarquia>("TfrmHierarquia");
}

} // namespace lavrix::registries
